/*
 * Builds the princess with her sword animation, counts down her hit points and answers her
 * collision square.
 */
#include "actors/PrincessBoss.h"

#include "actors/BossSquare.h"
#include "actors/FrameAnimation.h"

PrincessBoss* PrincessBoss::create() { return eng::createAndInit<PrincessBoss>(); }

bool PrincessBoss::init() {
    if (!initWithFileName("princess01.png")) {
        return false;
    }
    setSwordAction(frameanimation::once("princess%02d.png", 1, 9, 1.0f / 12));
    return true;
}

// Not clamped: 3 damage at 2 hit points leaves -1.
void PrincessBoss::beAttacked(int damage) { _princessBossHp -= damage; }

eng::Rect PrincessBoss::getCollisionRect() { return bosssquare::around(getPosition()); }
