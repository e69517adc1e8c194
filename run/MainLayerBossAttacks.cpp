// The bosses' shows, each a chain of actions on the boss that ends in bossShowEnd. The cabrite boss swoops
// at the heroine; the dragon hovers at the top while the spawner rains its fire (MainLayerFireAttacks.cpp)
// in its attack windows; the princess throws swords along the ground from the right edge. A boss's death
// stops its show, and its removal at the stage change stops whatever of it was still running.

#include "engine/actions/Actions.h"
#include "run/MainLayer.h"

#include <array>
#include <cmath>

namespace {

constexpr float CABRITE_WAIT_SECONDS = 1.0f;
constexpr float CABRITE_SWOOP_SECONDS = 1.5f;
constexpr float CABRITE_LINGER_SECONDS = 0.2f;
constexpr float CABRITE_LEAVE_SECONDS = 1.0f;
constexpr float CABRITE_ABOVE_HER = 30; // how far above her run spot the swoop ends

constexpr float DRAGON_ABOVE_TOP = 20;
constexpr float DRAGON_SINK_SECONDS = 1.5f;
constexpr float DRAGON_WINDOW_SECONDS = 4.0f;
constexpr float DRAGON_PAUSE_SECONDS = 1.0f;

constexpr int PRINCESS_THROWS = 5;
constexpr float PRINCESS_THROW_SECONDS = 2.0f;
constexpr float PRINCESS_SINK_SECONDS = 2.0f;
constexpr float PRINCESS_AFTER_THROW_SECONDS = 0.5f;
constexpr float PRINCESS_LOWEST_ABOVE_GROUND = 100;
constexpr float SWORD_AHEAD_OF_HER = 20;
constexpr float SWORD_BELOW_GROUND = 10;
constexpr float SWORD_FLIGHT_SECONDS = 1.2f;
} // namespace

void MainLayer::cabriteBossAttack() {
    CabriteBoss& boss = *_cabriteBoss;
    boss.stopAllActions();
    boss.setAnchorPoint({0.5f, 0.5f});
    boss.setSpriteFrame("flight01.png");
    boss.setPosition(W, H);
    boss.runAction(boss.getRunAction2());
    const float width = boss.getContentSize().width;
    boss.runAction(eng::Sequence::create({
        eng::DelayTime::create(CABRITE_WAIT_SECONDS),
        eng::MoveTo::create(CABRITE_SWOOP_SECONDS, {heroPosition.x, heroPosition.y + CABRITE_ABOVE_HER}),
        eng::DelayTime::create(CABRITE_LINGER_SECONDS),
        eng::MoveTo::create(CABRITE_LEAVE_SECONDS, {-width / 2, H / 2}),
        eng::CallFunc::create(this, &MainLayer::bossShowEnd),
    }));
}

void MainLayer::dragonAttack() {
    DragonBoss& dragon = *_dragonBoss;
    // Its unscaled height: it sinks that far, so most of it shows below the top edge.
    const float height = dragon.getContentSize().height;
    dragon.setPosition(W / 2, H + height / 2 + DRAGON_ABOVE_TOP);
    dragon.runAction(eng::Sequence::create({
        eng::MoveBy::create(DRAGON_SINK_SECONDS, {0, -height}),
        eng::CallFunc::create(this, &MainLayer::bossAttackBegin),
        eng::DelayTime::create(DRAGON_WINDOW_SECONDS),
        eng::CallFunc::create(this, &MainLayer::bossAttackEnd),
        eng::DelayTime::create(DRAGON_PAUSE_SECONDS),
        eng::CallFunc::create(this, &MainLayer::bossAttackBegin),
        eng::DelayTime::create(DRAGON_WINDOW_SECONDS),
        eng::CallFunc::create(this, &MainLayer::bossAttackEnd),
        eng::MoveBy::create(DRAGON_SINK_SECONDS, {0, height}),
        eng::CallFunc::create(this, &MainLayer::bossShowEnd),
    }));
}

void MainLayer::princessBossAttack() {
    std::array<eng::FiniteTimeAction*, 2 * PRINCESS_THROWS + 3> show{};
    std::size_t next = 0;
    for (int throwNumber = 0; throwNumber < PRINCESS_THROWS; ++throwNumber) {
        show[next++] = eng::CallFuncN::create(this, &MainLayer::pBossAttackOnce);
        show[next++] = eng::DelayTime::create(PRINCESS_THROW_SECONDS);
    }
    show[next++] = eng::CallFunc::create(this, &MainLayer::princessReallyShow);
    show[next++] = eng::MoveBy::create(PRINCESS_SINK_SECONDS, {0, -H});
    show[next++] = eng::CallFunc::create(this, &MainLayer::bossShowEnd);
    _princessBoss->runAction(eng::Sequence::create(show));
}

void MainLayer::pBossAttackOnce(eng::Node*) {
    PrincessBoss& princess = *_princessBoss;
    princess.setPosition(rightDown.x, princessShowY());
    princess.runAction(eng::Sequence::create({
        princess.getSwordAction(),
        eng::CallFunc::create(this, &MainLayer::pSwordAttack),
        eng::DelayTime::create(PRINCESS_AFTER_THROW_SECONDS),
        eng::CallFunc::create(this, &MainLayer::pBossAttackOnceEnd),
    }));
}

float MainLayer::princessShowY() {
    const int span = static_cast<int>(std::floor(leftUp.y)) - static_cast<int>(std::floor(leftDown.y)) + 1;
    return leftDown.y + PRINCESS_LOWEST_ABOVE_GROUND + static_cast<float>(spawnDraw() % span);
}

void MainLayer::pSwordAttack() {
    const eng::Vec2 flight(-W, 0);
    _bossSword = eng::Sprite::create("sword.png");
    if (_bossSword) {
        // Its lower edge just under the ground line: she must jump over it.
        _bossSword->setPosition(_princessBoss->getPositionX() + SWORD_AHEAD_OF_HER,
                                leftDown.y + _bossSword->getContentSize().height / 2 - SWORD_BELOW_GROUND);
        addChild(_bossSword.get());
        _bossSword->runAction(
            eng::Sequence::create({eng::MoveBy::create(SWORD_FLIGHT_SECONDS, flight),
                                   eng::CallFuncN::create(this, &MainLayer::swordMoveDone)}));
    }
    _swordGas = eng::Sprite::create("swordGas.png");
    if (_swordGas) {
        _swordGas->setPosition(_princessBoss->getPositionX() + SWORD_AHEAD_OF_HER, rightDown.y);
        addChild(_swordGas.get());
        _swordGas->runAction(
            eng::Sequence::create({eng::MoveBy::create(SWORD_FLIGHT_SECONDS, flight),
                                   eng::CallFuncN::create(this, &MainLayer::othersMoveDone)}));
    }
}

void MainLayer::swordMoveDone(eng::Node* sword) {
    if (sword == _bossSword.get()) {
        _bossSword = nullptr;
    }
    removeChild(sword, true);
}

void MainLayer::pBossAttackOnceEnd() { _princessBoss->setPosition(-W, 0); }

void MainLayer::princessReallyShow() { _princessBoss->setPosition(rightDown.x, rightUp.y); }
