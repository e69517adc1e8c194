/*
 * Prepares the dragon's flight and death loops, starts the flight on request, and keeps its hit
 * points and hit square.
 */
#include "actors/DragonBoss.h"

#include "actors/BossSquare.h"
#include "actors/FrameAnimation.h"
#include "engine/actions/RepeatForever.h"

DragonBoss* DragonBoss::create() { return eng::createAndInit<DragonBoss>(); }

bool DragonBoss::init() {
    if (!initWithFileName("dragonfly1.png")) {
        return false;
    }
    setRunAction(eng::RepeatForever::create(frameanimation::once("dragonfly%d.png", 1, 9, 1.0f / 12)));
    // Going back through frame 2 lets the loop return to frame 1 without a jump; one pass takes
    // 4/12 s.
    setRunAction2(
        eng::RepeatForever::create(frameanimation::once("dragonDie%d.png", {1, 2, 3, 2}, 1.0f / 12)));
    return true;
}

void DragonBoss::beAttacked(int damage) { _dragonBossHp -= damage; }

eng::Rect DragonBoss::getCollisionRect() { return bosssquare::around(getPosition()); }

void DragonBoss::fly() { runAction(getRunAction()); }
