// The stage machine: cabrite boss, dragon, princess, then the end stage with no boss. The boss timer counts
// frames from the stage's start or from the start of the boss's last show, so a living boss comes back a
// fixed time after its previous show began, however long that show lasted. A boss is made at its first
// show, waits off screen between shows with its hit points kept, and leaves only at the stage change that
// follows its death (MainLayerBossDeaths.cpp); its shows are in MainLayerBossAttacks.cpp.

#include "engine/core/Log.h"
#include "run/MainLayer.h"

namespace {
constexpr int CABRITE_BAR_FACE = 1;
constexpr int DRAGON_BAR_FACE = 2;
constexpr int PRINCESS_BAR_FACE = 3;
constexpr int BOSS_Z_ORDER = 0;
constexpr int BACK_BOSS_Z_ORDER = -1; // the dragon and the princess pass behind the field
constexpr float DRAGON_SCALE = 1.2f;

// A boss that cannot be made leaves its stage without a show, so the stage's spawning goes on.
void logMissingBoss(const char* boss) {
    eng::logError("MainLayer: the %s could not be made (its first frame is missing); no show", boss);
}

template <class Boss> void removeFromLayer(eng::Layer& layer, eng::RefPtr<Boss>& boss) {
    if (boss) {
        // Cleanup stops whatever the boss still runs: its fall, its explosions and their call-backs.
        layer.removeChild(boss.get(), true);
        boss = nullptr;
    }
}
} // namespace

void MainLayer::gameLogic(float) {
    ++_bossTimer;
    switch (_gameStage) {
    case STAGE_CABRITE:
        if (isBossDue(_cabriteBoss != nullptr)) {
            _bossTimer = 0;
            _isBossShow = true;
            addCabriteBoss();
        }
        break;
    case STAGE_DRAGON:
        // The dragon's show is set going before its flags are; nothing in between reads them.
        if (isBossDue(_dragonBoss != nullptr)) {
            addDragonBoss();
            _isBossShow = _dragonBoss != nullptr;
            _bossTimer = 0;
        }
        break;
    case STAGE_PRINCESS:
        if (isBossDue(_princessBoss != nullptr)) {
            _bossTimer = 0;
            _isBossShow = true;
            addPrincessBoss();
        }
        break;
    case STAGE_TAIL:
    case STAGE_END:
        break;
    }
}

bool MainLayer::isBossDue(bool bossExists) const {
    const int delay = bossExists ? _bossAgainDelay : _bossFirstDelay;
    return _bossTimer >= static_cast<unsigned>(_fps * delay);
}

void MainLayer::addCabriteBoss() {
    if (!_cabriteBoss) {
        _cabriteBoss = CabriteBoss::create();
        if (!_cabriteBoss) {
            logMissingBoss("cabrite boss");
            _isBossShow = false;
            return;
        }
        addChild(_cabriteBoss.get(), BOSS_Z_ORDER);
        showBossBar(CABRITE_BAR_FACE);
    }
    cabriteBossAttack();
}

void MainLayer::addDragonBoss() {
    if (!_dragonBoss) {
        _dragonBoss = DragonBoss::create();
        if (!_dragonBoss) {
            logMissingBoss("dragon boss");
            return;
        }
        addChild(_dragonBoss.get(), BACK_BOSS_Z_ORDER);
        _dragonBoss->setScale(DRAGON_SCALE);
        _dragonBoss->fly();
        showBossBar(DRAGON_BAR_FACE);
    }
    dragonAttack();
}

void MainLayer::addPrincessBoss() {
    if (!_princessBoss) {
        _princessBoss = PrincessBoss::create();
        if (!_princessBoss) {
            logMissingBoss("princess boss");
            _isBossShow = false;
            return;
        }
        addChild(_princessBoss.get(), BACK_BOSS_Z_ORDER);
        _princessBoss->setPosition(-DESIGN_WIDTH, 0);
        showBossBar(PRINCESS_BAR_FACE);
    }
    princessBossAttack();
}

void MainLayer::bossShowEnd() { _isBossShow = false; }

void MainLayer::bossAttackBegin() { _isBossAttacking = true; }

void MainLayer::bossAttackEnd() { _isBossAttacking = false; }

void MainLayer::showBossBar(int boss) {
    if (!_controlLayer) {
        return;
    }
    _controlLayer->showHp(boss);
    _controlLayer->getBossHp()->setVisible(true);
    _controlLayer->setProgress(false);
}

void MainLayer::hideBossBar() {
    if (!_controlLayer) {
        return;
    }
    _controlLayer->getBossHp()->setVisible(false);
    _controlLayer->setProgress(true);
}

void MainLayer::changeStageToDragonBoss(eng::Node*) {
    removeFromLayer(*this, _cabriteBoss);
    enterStage(STAGE_DRAGON);
    _bossFirstDelay = _dragonBossDelay;
}

void MainLayer::changeStageToPrincessBoss(eng::Node*) {
    removeFromLayer(*this, _dragonBoss);
    enterStage(STAGE_PRINCESS);
    _bossFirstDelay = _princessBossDelay;
}

void MainLayer::changeStageToEnd(eng::Node*) {
    removeFromLayer(*this, _princessBoss);
    enterStage(STAGE_END);
}

void MainLayer::enterStage(_GameStage stage) {
    _isBossShow = false;
    _bossTimer = 0;
    _gameStage = stage;
}
