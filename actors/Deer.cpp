#include "actors/Deer.h"

#include "actors/FrameAnimation.h"
#include "engine/actions/Animate.h"
#include "engine/actions/RepeatForever.h"

Deer* Deer::create() { return eng::createAndInit<Deer>(); }

bool Deer::init() {
    if (!initWithFileName("deer1.png")) {
        return false;
    }
    setWalkAction(eng::RepeatForever::create(frameanimation::once("deer%0d.png", 1, 6, 1.0f / 12)));
    setBlackWalkAction(eng::RepeatForever::create(frameanimation::once("blackDeer%d.png", 1, 6, 1.0f / 12)));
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
