/*
 * Prepares the pillar's two stages, a rise of 6/24 = 0.25 s and an endless burn, and narrows its
 * collision box.
 */
#include "actors/FirePillarMonster.h"

#include "actors/FrameAnimation.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Repeat.h"

FirePillarMonster* FirePillarMonster::create() { return eng::createAndInit<FirePillarMonster>(); }

bool FirePillarMonster::init() {
    if (!initWithFileName("fireOut1.png")) {
        return false;
    }
    setRunAction1(eng::Repeat::create(frameanimation::once("fireOut%d.png", 1, 6, 1.0f / 24), 1));
    setRunAction2(frameanimation::forever("fire%d.png", 1, 6, 1.0f / 12));
    setMonsterType(MONSTER_FIRE_PILLAR);
    return true;
}

eng::Rect FirePillarMonster::boundingBox() {
    const eng::Vec2& position = getPosition();
    const eng::Size& size = getContentSize();
    // A 120 x 90 frame at (200, 100) gives x 170 to 250 and y 55 to 115, so the box reaches
    // further right than left.
    return {position.x - size.width / 2 + size.width / 4, position.y - size.height / 2, size.width * 2 / 3,
            size.height * 2 / 3};
}
