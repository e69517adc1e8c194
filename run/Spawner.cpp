/*
 * Rolls dice against the state handed to addMonster and builds the sprites that enter the field.
 * The stage picks the route: a row of a spawn table, the dragon's fire or a light ball. The rolls
 * all go through the one RunDraws, so adding, dropping or moving one shifts the draws after it.
 * Flowers and fire pillars come back for a second step through callbacks to this spawner, so it
 * must outlive their actions. A sprite that can't be created is skipped, yet the big mark moves on
 * as if it had spawned.
 */
#include "run/Spawner.h"

#include "actors/Beetle.h"
#include "actors/Deer.h"
#include "actors/FireBall.h"
#include "actors/FirePillarMonster.h"
#include "actors/Flower.h"
#include "actors/HoleMonster.h"
#include "actors/RunGeometry.h"
#include "actors/StoneMonster.h"
#include "engine/actions/Actions.h"
#include "engine/services/Audio.h"
#include "run/SpawnTable.h"

#include <cmath>

namespace {

constexpr int DRAGON_STAGE_THRESHOLD = 80;
constexpr int LATE_STAGE_THRESHOLD = 90;
constexpr int LIGHT_BALL_LAST_ROLL = 30;
constexpr int FIRE_BALL_LAST_ROLL = 7; // of 10; the other rolls bring a fire pillar
constexpr float LIGHT_BALL_SCALE = 0.7f;
constexpr int LIGHT_BALL_Z_ORDER = 1;

// A beetle flies straight in 6 of 10 rolls; roll 7 curves down first, 8..10 up first.
constexpr int BEETLE_STRAIGHT_LAST_ROLL = 6;
constexpr int BEETLE_DOWN_CURVE_ROLL = 7;
constexpr float BEETLE_CURVE_Y = RunGeometry::H / 2 + 30;

constexpr float SHELL_Y = RunGeometry::H / 2 + 80;
constexpr int SHELL_DOWN_CURVE_LAST_ROLL = 5;

constexpr float DART_DROP = 50; // below the flower's centre

constexpr int FIRE_BALL_AT_HERO_LAST_ROLL = 7; // of 10; the others fall at the far ground spot
constexpr float FIRE_BALL_FALL_SECONDS = 1.5f;
constexpr float FIRE_PILLAR_DROP_SECONDS = 0.25f;

// How often a roll a (1..100) lets an ordinary monster in during the cabrite stage: fewer at first, most
// in the run-up to the boss's first show, a little fewer from then on.
int cabriteThreshold(unsigned bossTimer, int fps) {
    // At 60 frames a second this is 600: a timer of 600 still gives 50, 601 to 1199 give 70, and
    // 1200 onwards gives 60.
    const unsigned tenSeconds = 10u * static_cast<unsigned>(fps);
    if (bossTimer <= tenSeconds) {
        return 50;
    }
    return bossTimer < 2 * tenSeconds ? 70 : 60;
}

// A curve across the screen to just past its left edge, by way of `low` then `high` or the other way round.
eng::BezierConfig crossingCurve(bool downFirst, float low, float high, float endY) {
    // The first two points bend the path without lying on it, as the control points of a cubic
    // curve do. With downFirst and 130 and 330, the pull is towards (600, 130), then (200, 330),
    // and the path ends at x = -10.
    return {{600, downFirst ? low : high}, {200, downFirst ? high : low}, {-10, endY}};
}
} // namespace

Spawner::Spawner(RunField& field, RunDraws& draws) : _field(field), _draws(draws) {}

void Spawner::addMonster(const SpawnConditions& now) {
    // Leaving before the rolls means a second with the field kept empty uses up no draws.
    if (now.isFieldKeptEmpty) {
        return;
    }
    // All three are rolled before the stage is looked at, so a second takes these draws even in
    // the tail stage, where only a shell can come.
    const int a = _draws.roll(100);
    const int b = _draws.roll(100);
    const int c = _draws.roll(25);
    // The shell does not replace the stage's own spawn: both can enter in the same second, and the
    // shell's roll for its curve comes first.
    if (c == 1) {
        addShell();
    }
    switch (now.stage) {
    case STAGE_CABRITE:
        // Ordinary monsters keep coming while the cabrite boss shows.
        spawnFromTable(a, b, cabriteThreshold(now.bossTimer, now.fps), SpawnTable::CABRITE, now.scene);
        break;
    case STAGE_TAIL:
        break;
    case STAGE_DRAGON:
        if (now.isBossShow) {
            spawnInDragonShow(now);
        } else {
            spawnFromTable(a, b, DRAGON_STAGE_THRESHOLD, SpawnTable::DRAGON, now.scene);
        }
        break;
    case STAGE_PRINCESS:
        if (now.isBossShow) {
            if (b <= LIGHT_BALL_LAST_ROLL) {
                addLightBall();
            }
        } else {
            spawnFromTable(a, b, LATE_STAGE_THRESHOLD, SpawnTable::LATE, now.scene);
        }
        break;
    case STAGE_END:
        spawnFromTable(a, b, LATE_STAGE_THRESHOLD, SpawnTable::LATE, now.scene);
        break;
    }
}

void Spawner::spawnFromTable(int a, int b, int threshold, const SpawnTable& table, _GameSceneType scene) {
    // A roll that fails here leaves the big mark untouched as well, so a quiet second does not
    // free the way for another big obstacle.
    if (a > threshold) {
        return;
    }
    const SpawnRow& row = table.rowFor(b);
    const bool blockedBig = SpawnTable::isBig(row.kind) && _lastSpawnBig;
    if (!blockedBig) {
        switch (row.kind) {
        case SPAWN_NOTHING:
            break;
        case SPAWN_FLOWER:
            addFlower();
            break;
        case SPAWN_DEER:
            addDeerAndBranch(scene);
            break;
        case SPAWN_BEETLE:
            addBeetle();
            break;
        case SPAWN_SMALL_STONE:
        case SPAWN_BIG_STONE:
            addStone(row.kind == SPAWN_BIG_STONE);
            break;
        case SPAWN_SMALL_HOLE:
        case SPAWN_BIG_HOLE:
            addHole(row.kind == SPAWN_BIG_HOLE, scene);
            break;
        }
    }
    switch (row.markAfter) {
    case BIG_MARK_CLEAR:
        _lastSpawnBig = false;
        break;
    case BIG_MARK_KEEP:
        break;
    // Say the mark is clear and three big rows with this rule come one after another: the first
    // spawns and sets it, the second is blocked and clears it, the third spawns again. Without the
    // clearing, a blocked choice would hold off the next one too.
    case BIG_MARK_TOGGLE:
        _lastSpawnBig = !_lastSpawnBig;
        break;
    case BIG_MARK_SET:
        _lastSpawnBig = true;
        break;
    }
}

void Spawner::spawnInDragonShow(const SpawnConditions& now) {
    // Only the attack windows rain fire; the descent, the pause between the windows and the ascent are quiet.
    if (!now.isBossAttacking) {
        return;
    }
    // This roll is taken even when there is no dragon to fire from. 1..7 brings a ball, which
    // rolls once more for its target; 8..10 brings a pillar, which does not.
    const bool isBall = _draws.roll(10) <= FIRE_BALL_LAST_ROLL;
    if (now.dragon == nullptr) {
        return;
    }
    if (isBall) {
        fireAttack(*now.dragon);
    } else {
        firePillarAttack(*now.dragon);
    }
}

void Spawner::addLightBall() {
    MonsterSprite* ball = MonsterSprite::createWithFileName("lightBall.png");
    if (!ball) {
        return;
    }
    _lightBall = ball;
    ball->setScale(LIGHT_BALL_SCALE);
    ball->setMonsterType(MONSTER_LIGHT_BALL);
    ball->setPosition({RunGeometry::W, RunGeometry::rightDown.y});
    _field.addBarrierMonster(ball, LIGHT_BALL_Z_ORDER);
}

void Spawner::addShell() {
    eng::Sprite* shell = eng::Sprite::createWithSpriteFrameName("sheld.png");
    if (!shell) {
        return;
    }
    shell->setPosition({RunGeometry::W, SHELL_Y});
    const bool downFirst = _draws.roll(10) <= SHELL_DOWN_CURVE_LAST_ROLL;
    const eng::BezierConfig path = crossingCurve(downFirst, 80, 480, SHELL_Y);
    shell->runAction(eng::Sequence::create(
        {eng::BezierTo::create(2.0f, path), eng::CallFuncN::create(&_field, &RunField::shellMoveDone)}));
    _field.addShell(shell);
}

void Spawner::addBeetle() {
    Beetle* beetle = Beetle::create();
    if (!beetle) {
        return;
    }
    eng::FiniteTimeAction* flight = nullptr;
    const int k = _draws.roll(10);
    if (k <= BEETLE_STRAIGHT_LAST_ROLL) {
        // Anywhere from 30 above the ground line to 90 above the sky line.
        const int ground = static_cast<int>(std::floor(RunGeometry::leftDown.y));
        const int sky = static_cast<int>(std::floor(RunGeometry::leftUp.y));
        // The modulus counts both ends: 90 - 30 + 1 = 61 more than the gap between the lines. With
        // ground 100 and sky 400 the remainder is 0..360 and y is 130..490. The curved flights
        // take no draw beyond k.
        const int y = _draws.next() % (sky - ground + 61) + ground + 30;
        beetle->setPosition({RunGeometry::W, static_cast<float>(y)});
        // The beetle edges in by 50, hangs for 0.2 seconds, then crosses a full screen width,
        // ending after 3.2 seconds at x = -50, past the left edge.
        flight = eng::Sequence::create({eng::MoveBy::create(1.0f, {-50, 0}), eng::DelayTime::create(0.2f),
                                        eng::MoveBy::create(2.0f, {-RunGeometry::W, 0})});
    } else {
        const bool downFirst = k == BEETLE_DOWN_CURVE_ROLL;
        beetle->setPosition({RunGeometry::W, BEETLE_CURVE_Y});
        const eng::BezierConfig path = crossingCurve(downFirst, 130, 330, BEETLE_CURVE_Y);
        flight = eng::BezierTo::create(1.5f, path);
    }
    _field.addBarrierMonster(beetle);
    beetle->run();
    beetle->runAction(
        eng::Sequence::create({flight, eng::CallFuncN::create(&_field, &RunField::spriteMoveDone)}));
}

void Spawner::addFlower() {
    Flower* flower = Flower::create();
    if (!flower) {
        return;
    }
    flower->runAction(flower->getRunAction());
    flower->setPosition({RunGeometry::W + flower->getContentSize().width, RunGeometry::H});
    _field.addBarrierMonster(flower);
    // This runs beside the animation started above. The callback hands over the flower itself, and
    // addTooth drops the dart from wherever it then is.
    flower->runAction(eng::Sequence::create(
        {eng::MoveTo::create(2.0f, {RunGeometry::W / 2 + 70, RunGeometry::leftUp.y + 100}),
         eng::CallFuncN::create(this, &Spawner::addTooth)}));
}

void Spawner::addTooth(eng::Node* node) {
    auto* flower = dynamic_cast<Flower*>(node);
    if (!flower) {
        return;
    }
    // The stop must come before the new actions, or it would end them too; it also drops the
    // drift-in sequence that made this call.
    flower->stopAllActions();
    flower->attack();
    flower->runAction(flower->getRun2Action());
    // The flower's departure is set up before the dart is made, so it still leaves when the dart
    // can't be created.
    flower->runAction(
        eng::Sequence::create({eng::MoveTo::create(2.0f, {-flower->getContentSize().width, RunGeometry::H}),
                               eng::CallFuncN::create(&_field, &RunField::spriteMoveDone)}));

    MonsterSprite* dart = MonsterSprite::createWithFileName("dart.png");
    if (!dart) {
        return;
    }
    dart->setMonsterType(MONSTER_TOOTH);
    dart->setPosition({flower->getPositionX(), flower->getPositionY() - DART_DROP});
    dart->runAction(eng::Sequence::create({eng::MoveTo::create(1.0f, RunGeometry::leftDown),
                                           eng::CallFuncN::create(&_field, &RunField::spriteMoveDone)}));
    _field.addBarrierMonster(dart);
}

void Spawner::addDeerAndBranch(_GameSceneType scene) {
    Deer* deer = Deer::create();
    if (!deer) {
        return;
    }
    if (scene == GAME_SCENE_FIRST) {
        deer->walk();
    } else {
        deer->blackWalk();
    }
    deer->setPosition({RunGeometry::W, RunGeometry::rightDown.y});
    _field.addBarrierMonster(deer);
}

void Spawner::addStone(bool big) {
    StoneMonster* stone = StoneMonster::create();
    if (!stone) {
        return;
    }
    if (big) {
        stone->setBig();
    } else {
        stone->setSmall();
    }
    // The width is read after setBig or setSmall, so it is that of the chosen stone. Half of it
    // puts the stone just outside the right edge: one 120 wide starts at W + 60.
    stone->setPosition({RunGeometry::W + stone->getContentSize().width / 2, RunGeometry::rightDown.y});
    _field.addBarrierMonster(stone);
}

void Spawner::addHole(bool big, _GameSceneType scene) {
    HoleMonster* hole = HoleMonster::create();
    if (!hole) {
        return;
    }
    // The green holes belong to the first scenery's ground.
    const bool green = scene == GAME_SCENE_FIRST;
    if (big) {
        green ? hole->setGreenBig() : hole->setBig();
    } else {
        green ? hole->setGreenSmall() : hole->setSmall();
    }
    const eng::Size& size = hole->getContentSize();
    hole->setPosition({RunGeometry::W + size.width / 2, size.height / 2});
    _field.addBarrierMonster(hole);
}

void Spawner::fireAttack(const eng::Node& dragon) {
    FireBall* ball = FireBall::create();
    if (!ball) {
        return;
    }
    ball->setPosition(dragon.getPosition());
    const eng::Vec2 target =
        _draws.roll(10) <= FIRE_BALL_AT_HERO_LAST_ROLL ? RunGeometry::leftDown : RunGeometry::rightDown;
    ball->runAction(eng::Sequence::create(
        {eng::Spawn::create({ball->getRunAction1(), eng::MoveTo::create(FIRE_BALL_FALL_SECONDS, target)}),
         eng::CallFuncN::create(&_field, &RunField::spriteMoveDone)}));
    _field.addBarrierMonster(ball);
}

void Spawner::firePillarAttack(const eng::Node& dragon) {
    FirePillarMonster* pillar = FirePillarMonster::create();
    if (!pillar) {
        return;
    }
    pillar->setMonsterType(MONSTER_FIRE_PILLAR);
    pillar->setPosition(dragon.getPosition());
    // The drop takes a quarter of a second beside the first animation; fireGrow is called once
    // both are over, with the pillar as its node.
    pillar->runAction(eng::Sequence::create(
        {eng::Spawn::create({pillar->getRunAction1(),
                             eng::MoveTo::create(FIRE_PILLAR_DROP_SECONDS, RunGeometry::rightDown)}),
         eng::CallFuncN::create(this, &Spawner::fireGrow)}));
    // Not yet a barrier monster: it neither collides nor scrolls while it drops.
    _field.getLayer().addChild(pillar);
    eng::Audio::getInstance().playEffect("music/fire.ogg");
}

void Spawner::fireGrow(eng::Node* node) {
    auto* pillar = dynamic_cast<FirePillarMonster*>(node);
    if (!pillar) {
        return;
    }
    pillar->stopAllActions();
    pillar->runAction(pillar->getRunAction2());
    // The pillar has been the layer's child since firePillarAttack, so here it is only listed and
    // not added a second time.
    _field.listBarrierMonster(pillar);
}
