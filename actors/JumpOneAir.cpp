/*
 * Initialises the sprite through oneshoteffect::initSprite() and keeps the returned action for
 * whoever shows the puff to run.
 */
#include "actors/JumpOneAir.h"

#include "actors/OneShotEffect.h"

JumpOneAir* JumpOneAir::create() { return eng::createAndInit<JumpOneAir>(); }

bool JumpOneAir::init() {
    eng::FiniteTimeAction* action =
        oneshoteffect::initSprite(*this, "jumponeair1.png", "jumponeair%d.png", 1, 2, 1.0f / 12);
    if (!action) {
        return false;
    }
    setJumpOneAirAction(action);
    return true;
}
