#pragma once
// The game-pad help picture over a dimmed screen. It swallows every touch and the back key while it
// shows; the first touch, or the back key, asks its owner (the cover, a PadHelpOwner) to close it. The
// back key must not reach the cover beneath, where it leaves the game.

#include "engine/input/KeyListener.h"
#include "engine/input/Touch.h"
#include "engine/ui/ColorLayer.h"

class PadHelpLayer : public eng::ColorLayer {
public:
    static PadHelpLayer* create();
    // A black layer at opacity 150 with "padHelp.png" at the centre of the visible area.
    bool init() override;

    // Closes the overlay through its owner and claims the touch.
    bool onTouchBegan(eng::Touch* touch);
    // The back key closes the overlay through its owner.
    void onKeyReleased(eng::KeyCode key);

    static constexpr std::uint8_t DIM_OPACITY = 150;

protected:
    ~PadHelpLayer() override = default;

private:
    void askOwnerToClose();
};
