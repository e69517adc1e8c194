#include "run/ScreenClear.h"

#include "actors/RunGeometry.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"

namespace {
constexpr float EAGLE_FLIGHT_SECONDS = 2.0f;
constexpr int CLEAR_BOSS_DAMAGE = 2;
} // namespace

ScreenClear::ScreenClear(RunField& field, Combat& combat, BossStages& bosses)
    : _field(field), _combat(combat), _bosses(bosses) {}

void ScreenClear::clearMonster() {
    // One eagle at a time: the HUD's rest keeps a second book back while one flies, and an eagle that
    // would still be in flight gives way to the new one rather than stay on the layer for good.
    if (_callBook) {
        callBookShowOver();
    }
    _callBook = eng::Sprite::create("callBookEagle.png");
    if (_callBook) {
        const float width = _callBook->getContentSize().width;
        _callBook->setPosition(-width / 2, RunGeometry::H / 2);
        _field.getLayer().addChild(_callBook.get());
        _isCallBookFlying = true;
        _callBook->runAction(
            eng::Sequence::create({eng::MoveBy::create(EAGLE_FLIGHT_SECONDS, {RunGeometry::W + width, 0}),
                                   eng::CallFunc::create(this, &ScreenClear::callBookShowOver)}));
    } else {
        eng::logWarning("MainLayer: no call-book eagle to fly; the book still clears the screen");
    }
    doClear();
}

void ScreenClear::callBookShowOver() {
    _isCallBookFlying = false;
    if (_callBook) {
        _field.getLayer().removeChild(_callBook.get(), true);
        _callBook = nullptr;
    }
}

void ScreenClear::doClear() {
    const std::vector<eng::RefPtr<MonsterSprite>>& monsters = _field.getBarrierMonsters();
    for (std::size_t i = 0; i < monsters.size(); ++i) {
        const eng::RefPtr<MonsterSprite> monster = monsters[i];
        if (monster->getMonsterType() != MONSTER_HOLE) {
            _combat.killMonster(monster.get(), false, KILL_BY_CLEAR);
            _field.collectMonster(monster.get());
        }
    }
    _field.removeCollectedMonsters();
    if (BossSprite* boss = _bosses.getBossOnShow()) {
        boss->flash();
        _bosses.strikeBoss(CLEAR_BOSS_DAMAGE);
    }
}
