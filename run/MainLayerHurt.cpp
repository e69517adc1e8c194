// A hurt to the heroine: nothing during the grace period, else her shield pays and a grace period
// follows, else she dies. A hurt during her dying animation starts it again; her death still ends once,
// when the last animation does.

#include "engine/services/Audio.h"
#include "run/MainLayer.h"

bool MainLayer::_isInvulnerable = false;

void MainLayer::hurt(MonsterSprite* monster) {
    receiveHurt(HURT_BY_MONSTER, monster != nullptr ? monster->getMonsterType() : MONSTER_NONE);
}

void MainLayer::hurt(_HurtSource source) { receiveHurt(source, MONSTER_NONE); }

void MainLayer::receiveHurt(_HurtSource source, _MonsterType kind) {
    _HurtResult result = HURT_DEATH;
    if (_isInvincible || _isInvulnerable) {
        result = HURT_IGNORED;
    } else if (_hero->getIsProtected()) {
        // The shield pays even when its picture could not be shown.
        eng::Audio::getInstance().playEffect("music/shell_off.ogg");
        if (_shield) {
            _hero->removeChild(_shield.get(), true);
            _shield = nullptr;
        }
        _hero->setIsProtected(false);
        _isInvincible = true;
        _invincibleFrames = 0;
        result = HURT_SHIELD;
    } else {
        startDying();
    }
    _combatRecord.setHurt({result, source, kind});
}
