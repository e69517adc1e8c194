/*
 * Prepares a shake for the brown and the green hole and switches between four looks. The four
 * setters go through showSize(), which changes picture and flags together so that they agree.
 */
#include "actors/HoleMonster.h"

#include "actors/FrameAnimation.h"
#include "actors/RunGeometry.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Repeat.h"

HoleMonster* HoleMonster::create() { return eng::createAndInit<HoleMonster>(); }

bool HoleMonster::init() {
    if (!initWithFileName("smallstone.png")) {
        return false;
    }
    setRunAnimation(frameanimation::build("bighole%d.png", 1, 5, 1.0f / 12));
    // A single pass of five frames, about 0.42 s.
    setShakeAction(eng::Repeat::create(eng::Animate::create(getRunAnimation()), 1));
    setRunGreenAnimation(frameanimation::build("bigholegreen%d.png", 1, 5, 1.0f / 12));
    setShakeGreenAction(eng::Repeat::create(eng::Animate::create(getRunGreenAnimation()), 1));
    setMonsterType(MONSTER_HOLE);
    return true;
}

void HoleMonster::setBig() { showSize("bighole1.png", true, false); }

void HoleMonster::setSmall() { showSize("smallhole.png", false, false); }

void HoleMonster::setGreenBig() { showSize("bigholegreen1.png", true, true); }

void HoleMonster::setGreenSmall() { showSize("smallholegreen.png", false, true); }

void HoleMonster::showSize(const char* frameName, bool isBig, bool isGreen) {
    setSpriteFrame(frameName);
    setIsBig(isBig);
    setIsGreen(isGreen);
}

eng::Rect HoleMonster::boundingBox() {
    const eng::Size& size = getContentSize();
    // The box runs from the parent's y = 0 up to 30 below the ground line, whatever the hole's own
    // height. A 120-wide picture at x 300 gives x 260 to 322: the 18 comes off the right side, and
    // a width of 27 or less leaves nothing.
    setBoundRect({getPositionX() - size.width / 3, 0, size.width * 2 / 3 - 18, RunGeometry::leftDown.y - 30});
    return _boundRect;
}
