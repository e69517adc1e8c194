#pragma once
// What a boss's show and death ask of the run world around it; the boss stages answer. A boss knows its own
// moves and their timing; the run decides when its shows come, rains the dragon's fire, throws the
// princess's sword and knows what follows a death.

#include <cstdint>

class BossSprite;

namespace eng {
class Node;
}

class BossArena {
public:
    // The end of a show: the boss waits off screen, its hit points kept, for the next.
    virtual void bossShowEnd() = 0;
    // The dragon's attack windows, in which its fire rains.
    virtual void bossAttackBegin() = 0;
    virtual void bossAttackEnd() = 0;
    // The princess has drawn her sword: it flies along the ground from where she stands.
    virtual void pSwordAttack() = 0;
    // A beaten boss before it falls: its points, the final-kill banner and its explosions.
    virtual void celebrateDeath(BossSprite& boss) = 0;
    // The last move of a death is over: the boss leaves and the next stage begins.
    virtual void changeStage(eng::Node* boss) = 0;
    // A raw draw of the run's dice, a non-negative 31-bit number.
    virtual std::int32_t bossDraw() = 0;

protected:
    ~BossArena() = default;
};
