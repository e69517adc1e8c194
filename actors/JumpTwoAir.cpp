/*
 * Gets both the sprite's first frame and its action from oneshoteffect::initSprite(); without an
 * action, init() fails.
 */
#include "actors/JumpTwoAir.h"

#include "actors/OneShotEffect.h"

JumpTwoAir* JumpTwoAir::create() { return eng::createAndInit<JumpTwoAir>(); }

bool JumpTwoAir::init() {
    eng::FiniteTimeAction* action =
        oneshoteffect::initSprite(*this, "jumptwoair1.png", "jumptwoair%d.png", 1, 2, 1.0f / 12);
    if (!action) {
        return false;
    }
    setJumpTwoAirAction(action);
    return true;
}
