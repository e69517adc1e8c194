/*
 * Runs one session from its first frame to its result. init() builds the two layers and the
 * dialogs, and initGameBackground() then passes on the scenery and puts the run in play. Pausing
 * and resuming walk the scene's node tree, so it matters whether a dialog is added or removed
 * before or after that walk. A death leads to the revive dialog, and from there to heroRevive() or
 * gameOver(); each dialog is checked for a way out before it is shown.
 */
#include "run/GameScene.h"

#include "data/SoundSetting.h"
#include "data/SpriteData.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/services/Audio.h"
#include "engine/ui/Menu.h"
#include "platform/AdvertCode.h"
#include "platform/CommonUtils.h"
#include "run/RunExits.h"
#include "run/SessionOptions.h"

namespace {
constexpr const char* GAME_MUSIC = "music/sound_bggame.mp3";

bool isSoundOn() { return SpriteData::sharedSpriteData()->getSound(); }

// A dialog that no button leaves would hold the player for ever: the session does instead what its safe
// button does, and says so.
bool canBeLeft(bool hasWayOut, const char* file, const char* instead) {
    // Callers fold the null test into hasWayOut, so a dialog that was never built takes the same
    // fallback as one without a button.
    if (!hasWayOut) {
        eng::logWarning("%s: no button leaves the dialog; %s", file, instead);
        return false;
    }
    return true;
}
} // namespace

GameScene* GameScene::create() { return eng::createAndInit<GameScene>(); }

bool GameScene::init() {
    CommonUtils::showAd(platform::ADVERT_RUN_STARTS);
    if (!eng::Scene::init()) {
        return false;
    }
    _sceneType = GAME_SCENE_FIRST;
    SoundSetting::apply();
    MainLayer* mainLayer = MainLayer::create();
    ControlLayer* controlLayer = ControlLayer::create();
    if (!mainLayer || !controlLayer) {
        return false;
    }
    setMainLayer(mainLayer);
    mainLayer->setSessionOptions(sessionOptions());
    addChild(mainLayer, 0);
    setControlLayer(controlLayer);
    addChild(controlLayer, 1);
    mainLayer->setControlLayer(controlLayer);

    // Unlike the layers, a dialog that cannot be built does not fail the session: it stays null,
    // and the fallback is taken when it is needed.
    setPauseDialog(PauseDialog::create());
    setReviveDialog(ReviveDialog::create());
    setOverDialog(OverDialog::create());
    return true;
}

void GameScene::initGameBackground() {
    _mainLayer->setGameScene(_sceneType);
    _mainLayer->initBackgroud();
    _isPlaying = true;
    playBackgroundMusicIfSoundOn();
}

void GameScene::playBackgroundMusicIfSoundOn() {
    if (isSoundOn()) {
        eng::Audio::getInstance().playBackgroundMusic(GAME_MUSIC, true);
    }
}

void GameScene::DoPause() {
    if (!canBeLeft(_pauseDialog && _pauseDialog->hasWayOut(), PauseDialog::LAYOUT_FILE, "the run goes on")) {
        return;
    }
    CommonUtils::showAd(platform::ADVERT_RUN_PAUSED);
    // Pausing comes before showDialog(), so the walk does not reach the pause dialog and freeze it
    // along with the run.
    operateSchedulerAndActions(this, OPERATE_PAUSE);
    _mainLayer->setTouchEnabled(false);
    _controlLayer->setTouchEnabled(false);
    showDialog(_pauseDialog.get());
    _isPlaying = false;
}

void GameScene::DoResume() {
    CommonUtils::showAd(platform::ADVERT_RUN_STARTS);
    operateSchedulerAndActions(this, OPERATE_RESUME);
    _mainLayer->setTouchEnabled(true);
    removeChild(_pauseDialog.get(), true);
    _isPlaying = true;
}

bool GameScene::pauseOrResume() {
    if (_isPlaying) {
        DoPause();
        return true;
    }
    // Not being in play is not enough to resume, because operateSchedulerAndActions() clears
    // _isPlaying for whoever calls it. Only the pause dialog hanging in this scene marks a pause
    // that the key may undo.
    if (_pauseDialog && _pauseDialog->getParent() == this) {
        DoResume();
        return true;
    }
    return false;
}

void GameScene::restart() {
    // Built only when no other screen was asked for in this frame: a second tap must not make a second
    // session, which would spend a second saved shield.
    eng::Director::getInstance()->replaceScene([sceneType = _sceneType]() -> eng::Scene* {
        CommonUtils::showAd(platform::ADVERT_RUN_STARTS);
        GameScene* next = GameScene::create();
        if (next) {
            // The type has to be set before initGameBackground(), which hands it to the run world;
            // init() has just put it back to the first scene.
            next->setSceneType(sceneType);
            next->initGameBackground();
        }
        return next;
    });
}

void GameScene::heroDead() {
    CommonUtils::showAd(platform::ADVERT_RUN_INTERRUPTED);
    if (!canBeLeft(_reviveDialog && _reviveDialog->hasWayOut(), ReviveDialog::LAYOUT_FILE,
                   "the run is given up")) {
        gameOver();
        return;
    }
    showDialog(_reviveDialog.get());
    _reviveDialog->bindData();
    // The dialog may still carry the pause of an earlier death.
    _reviveDialog->resume();
    _reviveDialog->setTouchEnabled(true);
}

void GameScene::heroRevive() {
    CommonUtils::showAd(platform::ADVERT_RUN_STARTS);
    // The dialog leaves before the tree is resumed, so the walk misses it and a pause on it stays.
    // That is why heroDead() resumes it by hand.
    removeChild(_reviveDialog.get(), true);
    operateSchedulerAndActions(this, OPERATE_RESUME);
    _mainLayer->heroRevive();
}

void GameScene::gameOver() {
    removeChild(_reviveDialog.get(), true);
    _mainLayer->gameOver();
    if (isSoundOn()) {
        eng::Audio::getInstance().stopBackgroundMusic();
        eng::Audio::getInstance().stopAllEffects();
    }
}

void GameScene::showResult(int bestScore, int gameScore, int gameGold, int coins, int currentTask,
                           bool isTaskFinished, int extra) {
    if (!canBeLeft(_overDialog && _overDialog->hasWayOut(), OverDialog::LAYOUT_FILE, "home to the cover")) {
        goToCover();
        return;
    }
    _overDialog->setResultData(bestScore, gameScore, gameGold, coins, currentTask, isTaskFinished, extra);
    showDialog(_overDialog.get());
}

void GameScene::killAll() { _mainLayer->clearMonster(); }

void GameScene::goToCover() { RunExits::goToCover(); }

void GameScene::goToShop() { RunExits::goToShop(); }

void GameScene::showDialog(eng::Layer* dialog) { addChild(dialog, DIALOG_Z_ORDER); }

void GameScene::setHudMenuTouch(bool enabled) {
    if (!_controlLayer) {
        return;
    }
    for (int tag : {ControlLayer::PAUSE_MENU_TAG, ControlLayer::CALL_BOOK_MENU_TAG}) {
        // The cast gives null both for a missing child and for one that is not a menu, so either
        // is skipped.
        if (auto* menu = dynamic_cast<eng::Menu*>(_controlLayer->getChildByTag(tag))) {
            menu->setEnabled(enabled);
        }
    }
}

// The recursion repeats the session-wide steps (flag, HUD menus, _isPlaying, sound) at every node:
// a node with two childless children does them three times. They must therefore stay harmless when
// repeated.
void GameScene::operateSchedulerAndActions(eng::Node* node, OperateFlag flag) {
    setOperateFlag(flag);
    setHudMenuTouch(flag == OPERATE_RESUME);
    eng::Audio& audio = eng::Audio::getInstance();
    if (flag == OPERATE_PAUSE) {
        _isPlaying = false;
        audio.pauseBackgroundMusic();
        audio.pauseAllEffects();
    } else {
        _isPlaying = true;
        // Pausing silences the sound whatever the setting, while resuming asks it again: with the
        // sound switched off, music and effects stay paused.
        if (isSoundOn()) {
            audio.resumeBackgroundMusic();
            audio.resumeAllEffects();
        }
    }
    // The session-wide steps have already been done here, so even a call on a node that is not
    // running switches them.
    if (!node->isRunning()) {
        return; // a tree outside the running scene is left alone
    }
    if (flag == OPERATE_PAUSE) {
        node->pause();
    } else {
        node->resume();
    }
    for (const eng::RefPtr<eng::Node>& child : node->getChildren()) {
        operateSchedulerAndActions(child.get(), flag);
    }
}
