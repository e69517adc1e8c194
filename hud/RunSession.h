#pragma once
// What the HUD and the run's dialogs ask of the game session they are shown in. The session (GameScene)
// implements it; the HUD knows only this, so it never reaches up into the run.

namespace eng {
class Node;
}

class RunSession {
public:
    // The session `piece` is shown in (its parent), or null with one log line naming `pieceName` when it is
    // shown anywhere else.
    static RunSession* of(const eng::Node& piece, const char* pieceName);

    // The pause button and the pause dialog's continue button.
    virtual void DoPause() = 0;
    virtual void DoResume() = 0;
    // A brand-new session of the same scenery replaces this one.
    virtual void restart() = 0;
    // The call book: the field is cleared.
    virtual void killAll() = 0;
    // The revive dialog: she is back on her feet (the dialog has been paid), or the player gives up.
    virtual void heroRevive() = 0;
    virtual void gameOver() = 0;
    // The run is left for the cover or the shop.
    virtual void goToCover() = 0;
    virtual void goToShop() = 0;

protected:
    ~RunSession() = default;
};
