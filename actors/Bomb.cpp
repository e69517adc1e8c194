/*
 * Takes picture and animation from the shared one-shot helper; a null action makes init() fail
 * before anything is stored.
 */
#include "actors/Bomb.h"

#include "actors/OneShotEffect.h"

Bomb* Bomb::create() { return eng::createAndInit<Bomb>(); }

bool Bomb::init() {
    eng::FiniteTimeAction* action =
        oneshoteffect::initSprite(*this, "bomb1.png", "bomb%d.png", 1, 9, 1.0f / 16);
    if (!action) {
        return false;
    }
    setBombAction(action);
    return true;
}
