/*
 * Loads the still picture and prepares the flapping loop up front, so run() only starts a stored
 * action and needs a successful init() first.
 */
#include "actors/Beetle.h"

#include "actors/FrameAnimation.h"

Beetle* Beetle::create() { return eng::createAndInit<Beetle>(); }

bool Beetle::init() {
    if (!initWithFileName("plan0001.png")) {
        return false;
    }
    setRunAnimation(frameanimation::build("plan%04d.png", 1, 4, 1.0f / 12));
    setRunAction(frameanimation::forever(getRunAnimation()));
    setMonsterType(MONSTER_BEETLE);
    return true;
}

void Beetle::run() { runAction(getRunAction()); }
