/*
 * Builds the boss's flight loop and one-shot death, and counts its hit points down with no floor
 * at zero.
 */
#include "actors/CabriteBoss.h"

#include "actors/BossSquare.h"
#include "actors/FrameAnimation.h"
#include "engine/actions/RepeatForever.h"

CabriteBoss* CabriteBoss::create() { return eng::createAndInit<CabriteBoss>(); }

bool CabriteBoss::init() {
    if (!initWithFileName("flight01.png")) {
        return false;
    }
    setRunAction2(eng::RepeatForever::create(frameanimation::once("flight%02d.png", 1, 4, 1.0f / 12)));
    setRunAction3(frameanimation::once("die%02d.png", 1, 4, 1.0f / 12));
    return true;
}

void CabriteBoss::beAttacked(int damage) { _cabriteBossHp -= damage; }

eng::Rect CabriteBoss::getCollisionRect() {
    const eng::Size& size = getContentSize();
    // A 160 x 120 picture at (300, 200) puts the corner at (220, 140), so the square ends at (320,
    // 240).
    return bosssquare::from({getPositionX() - size.width / 2, getPositionY() - size.height / 2});
}
