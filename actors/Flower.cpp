/*
 * Prepares the flower's two loops, from frames 1-2 and 4-5; frame 3 is the open pose that attack()
 * shows between them.
 */
#include "actors/Flower.h"

#include "actors/FrameAnimation.h"

Flower* Flower::create() { return eng::createAndInit<Flower>(); }

bool Flower::init() {
    if (!initWithFileName("flower1.png")) {
        return false;
    }
    setRunAction(frameanimation::forever("flower%d.png", 1, 2, 1.0f / 12));
    setRun2Action(frameanimation::forever("flower%d.png", 4, 5, 1.0f / 12));
    setMonsterType(MONSTER_FLOWER);
    return true;
}

void Flower::attack() { setSpriteFrame("flower3.png"); }

eng::Rect Flower::boundingBox() {
    const eng::Vec2& position = getPosition();
    const eng::Size& size = getContentSize();
    // A 100 x 80 picture at (300, 200) gives x 275 to 325 and y 184 to 224.
    setBoundRect(
        {position.x - size.width / 4, position.y - size.height / 5, size.width / 2, size.height / 2});
    return _boundRect;
}
