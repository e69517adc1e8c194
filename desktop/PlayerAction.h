#pragma once
// What a key of the window or a button of a pad asks of the game. The window's keys and a pad's buttons
// map to these in one table each (desktop/WindowKeys.h, desktop/PadButtons.h); the window's events act on
// them, --help lists them and the pad-help picture is drawn from them, so none of these can disagree.

namespace desktop {

enum class PlayerAction {
    // The pad's jump key.
    JUMP,
    // Move the focus over a screen's buttons; where no screen of buttons takes it, Up jumps.
    FOCUS_LEFT,
    FOCUS_RIGHT,
    FOCUS_UP,
    FOCUS_DOWN,
    // Press the focused button; where no screen of buttons takes it, jump.
    PRESS,
    // The pad's call-book key.
    CALL_BOOK,
    // Pause a run in play, resume a paused one.
    PAUSE,
    // The pause in a run; elsewhere the host's pad-help call.
    PAUSE_OR_HELP,
    // Sound on and off.
    SOUND,
    // The host's pad-help call.
    HELP,
    // The system's back key; it acts when let go, as a device's back button reports it.
    BACK,
    // The runner's own: full screen and back, a screenshot. The screenshot stays last: --help walks the
    // actions up to it.
    FULL_SCREEN,
    SCREENSHOT,
};

} // namespace desktop
