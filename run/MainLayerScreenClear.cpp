// The call book and the screen clear. A call book sends the eagle across the screen and clears it at once:
// what is on the field dies now, and what comes in during the eagle's 2 s dies when the eagle meets it in
// the collision step. The screen clear is also the last blow of each super princess form. It kills
// without a streak (holes stay), and a boss on show loses 2 hit points; a boss already beaten is left to
// its death.

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "run/MainLayer.h"

namespace {
constexpr float EAGLE_FLIGHT_SECONDS = 2.0f;
constexpr int CLEAR_BOSS_DAMAGE = 2;

int hpOf(CabriteBoss& boss) { return boss.getCabriteBossHp(); }
int hpOf(DragonBoss& boss) { return boss.getDragonBossHp(); }
int hpOf(PrincessBoss& boss) { return boss.getPrincessBossHp(); }
int totalHpOf(CabriteBoss& boss) { return boss.getCabriteBossTotalHp(); }
int totalHpOf(DragonBoss& boss) { return boss.getDragonBossTotalHp(); }
int totalHpOf(PrincessBoss& boss) { return boss.getPrincessBossTotalHp(); }
} // namespace

void MainLayer::clearMonster() {
    // One eagle at a time: the HUD's rest keeps a second book back while one flies, and an eagle that
    // would still be in flight gives way to the new one rather than stay on the layer for good.
    if (_callBook) {
        callBookShowOver();
    }
    _callBook = eng::Sprite::create("callBookEagle.png");
    if (_callBook) {
        const float width = _callBook->getContentSize().width;
        _callBook->setPosition(-width / 2, H / 2);
        addChild(_callBook.get());
        _isCallBookFlying = true;
        _callBook->runAction(
            eng::Sequence::create({eng::MoveBy::create(EAGLE_FLIGHT_SECONDS, {W + width, 0}),
                                   eng::CallFunc::create(this, &MainLayer::callBookShowOver)}));
    } else {
        eng::logWarning("MainLayer: no call-book eagle to fly; the book still clears the screen");
    }
    doClear();
}

void MainLayer::callBookShowOver() {
    _isCallBookFlying = false;
    if (_callBook) {
        removeChild(_callBook.get(), true);
        _callBook = nullptr;
    }
}

void MainLayer::doClear() {
    for (std::size_t i = 0; i < _barrierMonsters.size(); ++i) {
        const eng::RefPtr<MonsterSprite> monster = _barrierMonsters[i];
        if (monster->getMonsterType() != MONSTER_HOLE) {
            killMonster(monster.get(), false, KILL_BY_CLEAR);
            _touchedMonsters.push_back(monster);
        }
    }
    removeTouchedMonsters();
    if (!_isBossShow) {
        return;
    }
    clearHitsBoss(_cabriteBoss.get(), &MainLayer::cabriteBossDead);
    clearHitsBoss(_dragonBoss.get(), &MainLayer::dragonBossDead);
    clearHitsBoss(_princessBoss.get(), &MainLayer::princessBossDead);
}

template <class Boss> void MainLayer::clearHitsBoss(Boss* boss, void (MainLayer::*startDeath)()) {
    if (boss == nullptr || hpOf(*boss) <= 0) {
        return;
    }
    runHitFlash(boss);
    boss->beAttacked(CLEAR_BOSS_DAMAGE);
    showBossHp(hpOf(*boss), totalHpOf(*boss));
    if (hpOf(*boss) < 1) {
        (this->*startDeath)();
    }
}
