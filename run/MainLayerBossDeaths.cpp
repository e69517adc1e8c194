// A beaten boss: its points pop up, the final-kill banner sweeps in, three explosions go off on it while
// it falls or drifts away, and at the end of that move the next stage begins and the boss leaves. The HUD
// takes its bar down and shows the progress again at once. A death starts once: the collision step and
// the screen clear touch only a boss whose hit points are above 0, and the death leaves them below 1.

#include "actors/Bomb.h"
#include "engine/actions/Actions.h"
#include "engine/services/Audio.h"
#include "run/MainLayer.h"

#include <cassert>
#include <cmath>

namespace {

constexpr int CABRITE_POINTS = 10;
constexpr int DRAGON_POINTS = 50;
constexpr int PRINCESS_POINTS = 100;
constexpr float CABRITE_FALL_SECONDS = 1.0f;
constexpr float DRAGON_DRIFT_SECONDS = 1.5f;
constexpr float PRINCESS_FALL_SECONDS = 1.5f;

constexpr float BANNER_IN_SECONDS = 0.3f;
constexpr float BANNER_STAY_SECONDS = 0.5f;
constexpr float BANNER_FOLD_SECONDS = 0.2f;
constexpr float BOMB_INTERVAL_SECONDS = 0.5f;
// An explosion goes off in a square of this side around the boss's middle.
constexpr int BOMB_SPREAD = 91;
constexpr float BOMB_SPREAD_FROM_MIDDLE = 40;
} // namespace

void MainLayer::cabriteBossDead() {
    assert(_cabriteBoss && "MainLayer::cabriteBossDead() without a cabrite boss");
    CabriteBoss& boss = *_cabriteBoss;
    boss.stopAllActions();
    killBossAward(CABRITE_POINTS, &boss);
    finalKill();
    bossBomb(&boss);
    // It falls until its top reaches the bottom edge; the stage change may cut the third explosion.
    const float fall = boss.getPositionY() + boss.getContentSize().height / 2;
    boss.runAction(eng::Sequence::create({
        eng::Spawn::create({boss.getRunAction3(), eng::MoveBy::create(CABRITE_FALL_SECONDS, {0, -fall})}),
        eng::CallFuncN::create(this, &MainLayer::changeStageToDragonBoss),
    }));
    hideBossBar();
}

void MainLayer::dragonBossDead() {
    assert(_dragonBoss && "MainLayer::dragonBossDead() without a dragon boss");
    DragonBoss& dragon = *_dragonBoss;
    killBossAward(DRAGON_POINTS, &dragon);
    finalKill();
    dragon.stopAllActions();
    bossAttackEnd();
    dragon.runAction(dragon.getRunAction2());
    bossBomb(&dragon);
    const float drift = spawnDraw() % 2 == 0 ? W / 2 : -W / 2;
    dragon.runAction(
        eng::Sequence::create({eng::MoveBy::create(DRAGON_DRIFT_SECONDS, {drift, 0}),
                               eng::CallFuncN::create(this, &MainLayer::changeStageToPrincessBoss)}));
    hideBossBar();
}

void MainLayer::princessBossDead() {
    assert(_princessBoss && "MainLayer::princessBossDead() without a princess boss");
    PrincessBoss& princess = *_princessBoss;
    princess.stopAllActions();
    princess.setVisible(true);
    princess.setSpriteFrame("princessDie1.png");
    princess.setPosition(rightDown.x, princessShowY());
    killBossAward(PRINCESS_POINTS, &princess);
    finalKill();
    bossBomb(&princess);
    princess.runAction(eng::Sequence::create({eng::MoveBy::create(PRINCESS_FALL_SECONDS, {0, -H}),
                                              eng::CallFuncN::create(this, &MainLayer::changeStageToEnd)}));
    hideBossBar();
}

void MainLayer::finalKill() {
    eng::Audio::getInstance().playEffect("music/finalKIll.ogg");
    eng::Sprite* banner = eng::Sprite::create("finalKill.png");
    if (!banner) {
        return;
    }
    banner->setPosition(W + banner->getContentSize().width / 2, H / 2);
    addChild(banner);
    banner->runAction(eng::Sequence::create({
        eng::MoveTo::create(BANNER_IN_SECONDS, {W / 2, H / 2}),
        eng::DelayTime::create(BANNER_STAY_SECONDS),
        eng::ScaleBy::create(BANNER_FOLD_SECONDS, 1, 0.5f),
        eng::CallFuncN::create(this, &MainLayer::othersMoveDone),
    }));
}

void MainLayer::bossBomb(eng::Sprite* boss) {
    boss->runAction(eng::Sequence::create({
        eng::CallFuncN::create(this, &MainLayer::addBomb),
        eng::DelayTime::create(BOMB_INTERVAL_SECONDS),
        eng::CallFuncN::create(this, &MainLayer::addBomb),
        eng::DelayTime::create(BOMB_INTERVAL_SECONDS),
        eng::CallFuncN::create(this, &MainLayer::addBomb),
    }));
}

void MainLayer::addBomb(eng::Node* boss) {
    Bomb* bomb = Bomb::create();
    if (!bomb) {
        return;
    }
    // In the boss's own space, so the explosion rides with it; it stays on the boss when it has played.
    const eng::Size size = boss->getContentSize();
    const int left = static_cast<int>(std::floor(size.width / 2 - BOMB_SPREAD_FROM_MIDDLE));
    const int bottom = static_cast<int>(std::floor(size.height / 2 - BOMB_SPREAD_FROM_MIDDLE));
    const int dx = spawnDraw() % BOMB_SPREAD;
    const int dy = spawnDraw() % BOMB_SPREAD;
    bomb->setAnchorPoint({0.5f, 0.5f});
    bomb->setPosition(static_cast<float>(left + dx), static_cast<float>(bottom + dy));
    boss->addChild(bomb);
    eng::Audio::getInstance().playEffect("music/bombbang.ogg");
    bomb->runAction(bomb->getBombAction());
}
