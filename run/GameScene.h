#pragma once
// The game session: the scene of one run. It owns the run world (z-order 0), the HUD (z-order 1) and one
// pause, revive and result dialog for its whole life, adding a dialog (z-order 200) only while it shows.
// It is the one place that pauses and resumes the run as a whole, shows the dialogs and restarts; the HUD
// and the dialogs ask it through RunSession. A dialog whose file gave it no button to leave by is not
// shown: the session does what its safe button does (continue, give up, home), with a log line.

#include "engine/core/RefPtr.h"
#include "engine/core/Scene.h"
#include "hud/ControlLayer.h"
#include "hud/OverDialog.h"
#include "hud/PauseDialog.h"
#include "hud/ReviveDialog.h"
#include "hud/RunSession.h"
#include "run/GameTypes.h"
#include "run/MainLayer.h"
#include "run/RunWorldSession.h"

class GameScene : public eng::Scene, public RunSession, public RunWorldSession {
public:
    static GameScene* create();
    // Builds the run world, the HUD and the three dialogs; fails when the scene or the run world fails.
    bool init() override;

    virtual ControlLayer* getControlLayer() { return _controlLayer.get(); }
    virtual void setControlLayer(ControlLayer* controlLayer) { _controlLayer = controlLayer; }
    virtual MainLayer* getMainLayer() { return _mainLayer.get(); }
    virtual void setMainLayer(MainLayer* mainLayer) { _mainLayer = mainLayer; }
    virtual PauseDialog* getPauseDialog() { return _pauseDialog.get(); }
    virtual void setPauseDialog(PauseDialog* dialog) { _pauseDialog = dialog; }
    virtual ReviveDialog* getReviveDialog() { return _reviveDialog.get(); }
    virtual void setReviveDialog(ReviveDialog* dialog) { _reviveDialog = dialog; }
    virtual OverDialog* getOverDialog() { return _overDialog.get(); }
    virtual void setOverDialog(OverDialog* dialog) { _overDialog = dialog; }
    virtual _GameSceneType getSceneType() { return _sceneType; }
    virtual void setSceneType(_GameSceneType sceneType) { _sceneType = sceneType; }
    virtual OperateFlag getOperateFlag() { return _operateFlag; }
    virtual void setOperateFlag(OperateFlag flag) { _operateFlag = flag; }

    // Hands the scenery to the run world, puts the run in play and starts the music. Every creator of a
    // session calls it right after create().
    void initGameBackground();
    void DoPause() override;
    void DoResume() override;
    // The pause key (P, a pad's Start): a run in play pauses as with the HUD's pause button, a paused one
    // resumes as with the dialog's continue button. False when the run is dead or over, where the key has
    // nothing to do.
    bool pauseOrResume();
    // Replaces the running scene with a brand-new session of the same scene type.
    void restart() override;
    void heroDead() override;
    void heroRevive() override;
    void gameOver() override;
    void showResult(int bestScore, int gameScore, int gameGold, int coins, int currentTask,
                    bool isTaskFinished, int extra) override;
    void killAll() override;
    // The screens registered with RunExits.
    void goToCover() override;
    void goToShop() override;
    // Pauses or resumes the timers and actions of `node` and its whole subtree, the music and effects,
    // and the touch of the HUD's two menus.
    void operateSchedulerAndActions(eng::Node* node, OperateFlag flag) override;

    // The dialog on show, for the headless trace: "over", "revive", "pause", or "" when none shows.
    const char* getShownDialogName() const {
        const struct {
            eng::Layer* dialog;
            const char* name;
        } dialogs[] = {
            {_overDialog.get(), "over"}, {_reviveDialog.get(), "revive"}, {_pauseDialog.get(), "pause"}};
        for (const auto& shown : dialogs) {
            if (shown.dialog && shown.dialog->getParent() == this) {
                return shown.name;
            }
        }
        return "";
    }

    // The run is in play. The host's pad keys reach the run only while it is true.
    bool _isPlaying = false;

    static constexpr int DIALOG_Z_ORDER = 200;

protected:
    ~GameScene() override = default;

private:
    void showDialog(eng::Layer* dialog);
    void setHudMenuTouch(bool enabled);
    void playBackgroundMusicIfSoundOn();

    eng::RefPtr<ControlLayer> _controlLayer;
    eng::RefPtr<MainLayer> _mainLayer;
    eng::RefPtr<PauseDialog> _pauseDialog;
    eng::RefPtr<ReviveDialog> _reviveDialog;
    eng::RefPtr<OverDialog> _overDialog;
    _GameSceneType _sceneType = GAME_SCENE_FIRST;
    OperateFlag _operateFlag = OPERATE_RESUME;
};
