#pragma once
// The scene the host's and the player's keys act on: whatever runs at that moment.

#include "engine/core/Director.h"
#include "run/GameScene.h"

namespace RunningScene {

inline eng::Scene* get() {
    eng::Director* director = eng::Director::existing();
    return director != nullptr ? director->getRunningScene() : nullptr;
}

// The running game session, or null on any other scene.
inline GameScene* session() { return dynamic_cast<GameScene*>(get()); }

// The running session while its run is in play, else null: paused, dead or over, the run's dialogs own the
// screen and the keys do not reach the run.
inline GameScene* sessionInPlay() {
    GameScene* running = session();
    return running != nullptr && running->_isPlaying ? running : nullptr;
}

} // namespace RunningScene
