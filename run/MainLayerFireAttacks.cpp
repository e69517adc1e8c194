// The dragon's attacks during its attack windows: fire balls that fall at the heroine's ground spot or
// past it, and fire pillars that drop to the ground and burn there, scrolling with the field.

#include "actors/FireBall.h"
#include "actors/FirePillarMonster.h"
#include "engine/actions/Actions.h"
#include "engine/services/Audio.h"
#include "run/MainLayer.h"

namespace {
constexpr int FIRE_BALL_AT_HERO_LAST_ROLL = 7; // of 10; the others fall at the far ground spot
constexpr float FIRE_BALL_FALL_SECONDS = 1.5f;
constexpr float FIRE_PILLAR_DROP_SECONDS = 0.25f;
} // namespace

void MainLayer::fireAttack() {
    if (!_dragonBoss) {
        return;
    }
    FireBall* ball = FireBall::create();
    if (!ball) {
        return;
    }
    ball->setPosition(_dragonBoss->getPosition());
    const eng::Vec2 target = spawnRoll(10) <= FIRE_BALL_AT_HERO_LAST_ROLL ? leftDown : rightDown;
    ball->runAction(eng::Sequence::create(
        {eng::Spawn::create({ball->getRunAction1(), eng::MoveTo::create(FIRE_BALL_FALL_SECONDS, target)}),
         eng::CallFuncN::create(this, &MainLayer::spriteMoveDone)}));
    addBarrierMonster(ball);
}

void MainLayer::firePillarAttack() {
    if (!_dragonBoss) {
        return;
    }
    FirePillarMonster* pillar = FirePillarMonster::create();
    if (!pillar) {
        return;
    }
    pillar->setMonsterType(MONSTER_FIRE_PILLAR);
    pillar->setPosition(_dragonBoss->getPosition());
    pillar->runAction(
        eng::Sequence::create({eng::Spawn::create({pillar->getRunAction1(),
                                                   eng::MoveTo::create(FIRE_PILLAR_DROP_SECONDS, rightDown)}),
                               eng::CallFuncN::create(this, &MainLayer::fireGrow)}));
    // Not yet a barrier monster: it neither collides nor scrolls while it drops.
    addChild(pillar);
    eng::Audio::getInstance().playEffect("music/fire.ogg");
}

void MainLayer::fireGrow(eng::Node* node) {
    auto* pillar = dynamic_cast<FirePillarMonster*>(node);
    if (!pillar) {
        return;
    }
    pillar->stopAllActions();
    pillar->runAction(pillar->getRunAction2());
    _barrierMonsters.emplace_back(pillar);
}
