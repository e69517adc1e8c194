/*
 * Prepares both walking loops at creation; the start method then sets the kind and runs the
 * matching loop.
 */
#include "actors/Deer.h"

#include "actors/FrameAnimation.h"

Deer* Deer::create() { return eng::createAndInit<Deer>(); }

bool Deer::init() {
    if (!initWithFileName("deer1.png")) {
        return false;
    }
    // The 0 flag without a width pads nothing: the names are deer1.png to deer6.png.
    setWalkAction(frameanimation::forever("deer%0d.png", 1, 6, 1.0f / 12));
    setBlackWalkAction(frameanimation::forever("blackDeer%d.png", 1, 6, 1.0f / 12));
    return true;
}

void Deer::walk() {
    setMonsterType(MONSTER_DEER);
    runAction(getWalkAction());
}

void Deer::blackWalk() {
    setMonsterType(MONSTER_DEER_BLACK);
    runAction(getBlackWalkAction());
}
