#pragma once
// What a boss's show and death tell the run world around it as they go: handlers the boss stages bind to
// their own members and hand to each boss they make. A boss knows its own moves and their
// timing; the run decides when its shows come, rains the dragon's fire, throws the princess's sword and
// knows what follows a death.

#include "engine/core/BoundMethod.h"

#include <cstdint>

class BossSprite;

namespace eng {
class Node;
}

struct BossCues {
    // The end of a show: the boss waits off screen, its hit points kept, for the next.
    eng::BoundMethod<void()> showEnded;
    // The dragon's attack windows, in which its fire rains.
    eng::BoundMethod<void()> attackWindowOpens;
    eng::BoundMethod<void()> attackWindowCloses;
    // The princess has drawn her sword: it flies along the ground from where she stands.
    eng::BoundMethod<void()> swordDrawn;
    // A beaten boss before it falls: its points, the final-kill banner and its explosions.
    eng::BoundMethod<void(BossSprite&)> beaten;
    // The last move of a death is over: the boss leaves and the next stage begins.
    eng::BoundMethod<void(eng::Node*)> deathMoveEnded;
    // A raw draw of the run's dice, a non-negative 31-bit number.
    eng::BoundMethod<std::int32_t()> draw;
};
