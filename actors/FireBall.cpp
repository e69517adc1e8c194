/*
 * Prepares the falling fire ball's animation and kind.
 */
#include "actors/FireBall.h"

#include "actors/FrameAnimation.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Repeat.h"

FireBall* FireBall::create() { return eng::createAndInit<FireBall>(); }

bool FireBall::init() {
    if (!initWithFileName("fireBall1.png")) {
        return false;
    }
    // One pass lasts 5/15 s, so the five passes end after about 1.67 s.
    setRunAction1(eng::Repeat::create(frameanimation::once("fireBall%d.png", 1, 5, 1.0f / 15), 5));
    setMonsterType(MONSTER_FIREBALL);
    return true;
}
