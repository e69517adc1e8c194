/*
 * Builds a stone with its break animation and one-shot break action, and works out a collision
 * rectangle smaller than the frame. Changing the size swaps only the frame.
 */
#include "actors/StoneMonster.h"

#include "actors/FrameAnimation.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Repeat.h"

StoneMonster* StoneMonster::create() { return eng::createAndInit<StoneMonster>(); }

bool StoneMonster::init() {
    if (!initWithFileName("smallstone.png")) {
        return false;
    }
    setRunAnimation(frameanimation::build("stonebreak%d.png", 1, 4, 1.0f / 20));
    setBreakAction(eng::Repeat::create(eng::Animate::create(getRunAnimation()), 1));
    setMonsterType(MONSTER_STONE);
    return true;
}

void StoneMonster::setBig() { setSpriteFrame("bigstone.png"); }

void StoneMonster::setSmall() { setSpriteFrame("smallstone.png"); }

// Computed afresh on each call and also stored in _boundRect. A 90 x 60 frame at (100, 50) gives x
// 70, y 20, width 60, height 40.
eng::Rect StoneMonster::boundingBox() {
    const eng::Vec2& position = getPosition();
    const eng::Size& size = getContentSize();
    setBoundRect({position.x - size.width / 3, position.y - size.height / 2, size.width / 3 + size.width / 3,
                  size.height / 3 + size.height / 3});
    return _boundRect;
}
