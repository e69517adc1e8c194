// The spawns of ordinary monsters and shells. Flying kinds (beetles, flowers, darts, shells) leave by the
// last call-back of their flight; ground-bound kinds (deer, stones, holes) are moved and dropped by the
// frame loop (moveSprite).

#include "actors/Beetle.h"
#include "actors/Deer.h"
#include "actors/Flower.h"
#include "actors/HoleMonster.h"
#include "actors/StoneMonster.h"
#include "engine/actions/Actions.h"
#include "run/MainLayer.h"

#include <cmath>

namespace {

// A beetle flies straight in 6 of 10 rolls; roll 7 curves down first, 8..10 up first.
constexpr int BEETLE_STRAIGHT_LAST_ROLL = 6;
constexpr int BEETLE_DOWN_CURVE_ROLL = 7;
constexpr float BEETLE_CURVE_Y = MainLayer::H / 2 + 30;

constexpr float SHELL_Y = MainLayer::H / 2 + 80;
constexpr int SHELL_DOWN_CURVE_LAST_ROLL = 5;

constexpr float DART_DROP = 50; // below the flower's centre

// A curve across the screen to just past its left edge, by way of `low` then `high` or the other way round.
eng::BezierConfig crossingCurve(bool downFirst, float low, float high, float endY) {
    // Only the third point is arrived at, 10 units past the left edge; the first two bend the
    // curve towards them without it passing through them.
    return {{600, downFirst ? low : high}, {200, downFirst ? high : low}, {-10, endY}};
}
} // namespace

// The list entry matters as much as the child: moveSprite scrolls and doClear kills only what is
// in _barrierMonsters, so a monster put on the layer alone would be missed by both.
void MainLayer::addBarrierMonster(MonsterSprite* monster, int zOrder) {
    addChild(monster, zOrder);
    _barrierMonsters.emplace_back(monster);
}

void MainLayer::addShell() {
    eng::Sprite* shell = eng::Sprite::createWithSpriteFrameName("sheld.png");
    if (!shell) {
        return;
    }
    shell->setPosition({W, SHELL_Y});
    const bool downFirst = spawnRoll(10) <= SHELL_DOWN_CURVE_LAST_ROLL;
    const eng::BezierConfig path = crossingCurve(downFirst, 80, 480, SHELL_Y);
    shell->runAction(eng::Sequence::create(
        {eng::BezierTo::create(2.0f, path), eng::CallFuncN::create(this, &MainLayer::shellMoveDone)}));
    // Shells have a list of their own, so neither moveSprite nor doClear touches them; a finished
    // flight ends in shellMoveDone.
    _shells.emplace_back(shell);
    addChild(shell);
}

void MainLayer::addBeetle() {
    Beetle* beetle = Beetle::create();
    if (!beetle) {
        return;
    }
    eng::FiniteTimeAction* flight = nullptr;
    const int k = spawnRoll(10);
    if (k <= BEETLE_STRAIGHT_LAST_ROLL) {
        // Anywhere from 30 above the ground line to 90 above the sky line.
        const int ground = static_cast<int>(std::floor(leftDown.y));
        const int sky = static_cast<int>(std::floor(leftUp.y));
        // With a ground line of 100 and a sky line of 300 the remainder is 0..260, so y comes out
        // as 130..390. The draw must not be negative, because % keeps the sign and the beetle
        // could land below that range.
        const int y = spawnDraw() % (sky - ground + 61) + ground + 30;
        beetle->setPosition({W, static_cast<float>(y)});
        // Drifts in by 50, hangs for 0.2 s, then covers a full screen width: x goes from W to W -
        // 50 and ends at -50 after 3.2 s.
        flight = eng::Sequence::create({eng::MoveBy::create(1.0f, {-50, 0}), eng::DelayTime::create(0.2f),
                                        eng::MoveBy::create(2.0f, {-W, 0})});
    } else {
        const bool downFirst = k == BEETLE_DOWN_CURVE_ROLL;
        beetle->setPosition({W, BEETLE_CURVE_Y});
        const eng::BezierConfig path = crossingCurve(downFirst, 130, 330, BEETLE_CURVE_Y);
        flight = eng::BezierTo::create(1.5f, path);
    }
    addBarrierMonster(beetle);
    beetle->run();
    // The removal is chained behind whichever flight was chosen, because moveSprite skips beetles
    // and would never drop one.
    beetle->runAction(
        eng::Sequence::create({flight, eng::CallFuncN::create(this, &MainLayer::spriteMoveDone)}));
}

void MainLayer::addFlower() {
    Flower* flower = Flower::create();
    if (!flower) {
        return;
    }
    flower->runAction(flower->getRunAction());
    flower->setPosition({W + flower->getContentSize().width, H});
    addBarrierMonster(flower);
    flower->runAction(eng::Sequence::create({eng::MoveTo::create(2.0f, {W / 2 + 70, leftUp.y + 100}),
                                             eng::CallFuncN::create(this, &MainLayer::addTooth)}));
}

// Second half of the flower's visit, called when the approach set up in addFlower ends. Whatever
// still runs from that approach is stopped first, so that it does not play on top of the attack
// and the way out.
void MainLayer::addTooth(eng::Node* node) {
    auto* flower = dynamic_cast<Flower*>(node);
    if (!flower) {
        return;
    }
    flower->stopAllActions();
    flower->attack();
    flower->runAction(flower->getRun2Action());
    flower->runAction(eng::Sequence::create({eng::MoveTo::create(2.0f, {-flower->getContentSize().width, H}),
                                             eng::CallFuncN::create(this, &MainLayer::spriteMoveDone)}));

    MonsterSprite* dart = MonsterSprite::createWithFileName("dart.png");
    if (!dart) {
        return;
    }
    // This kind keeps the dart out of moveSprite's ground scrolling, which would otherwise add to
    // its own flight to leftDown.
    dart->setMonsterType(MONSTER_TOOTH);
    dart->setPosition({flower->getPositionX(), flower->getPositionY() - DART_DROP});
    dart->runAction(eng::Sequence::create(
        {eng::MoveTo::create(1.0f, leftDown), eng::CallFuncN::create(this, &MainLayer::spriteMoveDone)}));
    addBarrierMonster(dart);
}

void MainLayer::addDeerAndBranch() {
    Deer* deer = Deer::create();
    if (!deer) {
        return;
    }
    if (_gameScene == GAME_SCENE_FIRST) {
        deer->walk();
    } else {
        deer->blackWalk();
    }
    deer->setPosition({W, rightDown.y});
    addBarrierMonster(deer);
}

void MainLayer::addStone(bool big) {
    StoneMonster* stone = StoneMonster::create();
    if (!stone) {
        return;
    }
    if (big) {
        stone->setBig();
    } else {
        stone->setSmall();
    }
    // Starts half a width beyond the right edge, the mirror of the point where moveSprite drops
    // it. The size is read after setBig or setSmall, which may change it.
    stone->setPosition({W + stone->getContentSize().width / 2, rightDown.y});
    addBarrierMonster(stone);
}

void MainLayer::addHole(bool big) {
    HoleMonster* hole = HoleMonster::create();
    if (!hole) {
        return;
    }
    // The green holes belong to the first scenery's ground.
    const bool green = _gameScene == GAME_SCENE_FIRST;
    if (big) {
        green ? hole->setGreenBig() : hole->setBig();
    } else {
        green ? hole->setGreenSmall() : hole->setSmall();
    }
    const eng::Size& size = hole->getContentSize();
    // A hole lies in the ground: half its height as y puts its lower edge at 0, while stones and
    // deer are placed at rightDown.y.
    hole->setPosition({W + size.width / 2, size.height / 2});
    addBarrierMonster(hole);
}
