/*
 * Takes picture and animation from the shared one-shot helper; a null action makes init() fail, so
 * the getter serves an initialised burst.
 */
#include "actors/CollectCoin.h"

#include "actors/OneShotEffect.h"

CollectCoin* CollectCoin::create() { return eng::createAndInit<CollectCoin>(); }

bool CollectCoin::init() {
    eng::FiniteTimeAction* action =
        oneshoteffect::initSprite(*this, "collectcoin01.png", "collectcoin%02d.png", 1, 11, 1.0f / 16);
    if (!action) {
        return false;
    }
    setCoinAction(action);
    return true;
}
