#pragma once
// What the run world asks of the game session it belongs to: that the whole session freezes, that the
// revive dialog shows when the heroine has died, and that the result dialog shows when the run is over.
// The session (GameScene) implements it; the run world knows only this, so it never reaches up into the
// session that owns it.

#include "run/GameTypes.h"

namespace eng {
class Node;
}

class RunWorldSession {
public:
    // Pauses or resumes the timers and actions of `node` and its whole subtree, the music and effects, and
    // the touch of the HUD's menus.
    virtual void operateSchedulerAndActions(eng::Node* node, OperateFlag flag) = 0;
    // The heroine is dead: the revive dialog shows.
    virtual void heroDead() = 0;
    // The run is over: the result dialog shows what it scored and paid.
    virtual void showResult(int bestScore, int gameScore, int gameGold, int coins, int currentTask,
                            bool isTaskFinished, int extra) = 0;

protected:
    ~RunWorldSession() = default;
};
