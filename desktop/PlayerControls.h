#pragma once
// What the window's keys, a pad's buttons and its stick do: one table each, which the window's events act on
// (desktop/WindowEvents.h), --help lists (desktop/ControlsUsage.h) and the asset baker draws the pad-help
// picture from, so none of these can tell a player other than what the keys and buttons do. A key or
// button that is not listed does nothing.
//
// A pad's buttons go by their place on the pad (SDL names them after the usual layout: A the lower face
// button, B the right, X the left, Y the upper), whatever their labels on a given pad. An input script's
// key is pressed in a window as the first key listed for what it does.

#include <cstddef>
#include <optional>
#include <SDL.h>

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
    // Escape: in full screen it takes the window back, as a player expects of it; in a window it is the
    // back key (and acts when let go, as that does).
    LEAVE_FULL_SCREEN_OR_BACK,
    // The runner's own: full screen and back, a screenshot. The screenshot stays last: --help walks the
    // actions up to it.
    FULL_SCREEN,
    SCREENSHOT,
};

// One row of a table of keys or buttons: the platform's code for it, how --help names it, what it does.
template <class Code> struct Binding {
    Code code;
    const char* label;
    PlayerAction action;
};

// What `code` does by `table`; nothing for a code the table does not list.
template <class Code, std::size_t N>
constexpr std::optional<PlayerAction> actionOf(const Binding<Code> (&table)[N], int code) {
    for (const Binding<Code>& row : table) {
        if (static_cast<int>(row.code) == code) {
            return row.action;
        }
    }
    return std::nullopt;
}

// The window's keys.
using WindowKey = Binding<SDL_Keycode>;

inline constexpr WindowKey WINDOW_KEYS[] = {
    {SDLK_SPACE, "Space", PlayerAction::JUMP},
    {SDLK_w, "W", PlayerAction::JUMP},
    {SDLK_UP, "Up", PlayerAction::FOCUS_UP},
    {SDLK_DOWN, "Down", PlayerAction::FOCUS_DOWN},
    {SDLK_LEFT, "Left", PlayerAction::FOCUS_LEFT},
    {SDLK_RIGHT, "Right", PlayerAction::FOCUS_RIGHT},
    {SDLK_RETURN, "Enter", PlayerAction::PRESS},
    {SDLK_KP_ENTER, "Enter", PlayerAction::PRESS},
    {SDLK_c, "C", PlayerAction::CALL_BOOK},
    {SDLK_p, "P", PlayerAction::PAUSE},
    {SDLK_m, "M", PlayerAction::SOUND},
    {SDLK_F1, "F1", PlayerAction::HELP},
    {SDLK_ESCAPE, "Escape", PlayerAction::LEAVE_FULL_SCREEN_OR_BACK},
    {SDLK_BACKSPACE, "Backspace", PlayerAction::BACK},
    {SDLK_F11, "F11", PlayerAction::FULL_SCREEN},
    {SDLK_F12, "F12", PlayerAction::SCREENSHOT},
};

// A pad's buttons.
using PadButton = Binding<SDL_GameControllerButton>;

inline constexpr PadButton PAD_BUTTONS[] = {
    {SDL_CONTROLLER_BUTTON_A, "A", PlayerAction::PRESS},
    {SDL_CONTROLLER_BUTTON_X, "X", PlayerAction::CALL_BOOK},
    {SDL_CONTROLLER_BUTTON_Y, "Y", PlayerAction::CALL_BOOK},
    {SDL_CONTROLLER_BUTTON_B, "B", PlayerAction::BACK},
    {SDL_CONTROLLER_BUTTON_BACK, "Back", PlayerAction::BACK},
    {SDL_CONTROLLER_BUTTON_START, "Start", PlayerAction::PAUSE_OR_HELP},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, "d-pad", PlayerAction::FOCUS_UP},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "d-pad", PlayerAction::FOCUS_DOWN},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "d-pad", PlayerAction::FOCUS_LEFT},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "d-pad", PlayerAction::FOCUS_RIGHT},
};

// A pad's stick, an axis at a time: pushed one way it does one thing, the other way another.
struct StickBinding {
    SDL_GameControllerAxis axis;
    const char* label;
    PlayerAction pushedNegative; // left, or up (SDL's y grows downwards)
    PlayerAction pushedPositive; // right, or down
};

inline constexpr StickBinding PAD_STICKS[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, "left stick", PlayerAction::FOCUS_LEFT, PlayerAction::FOCUS_RIGHT},
    {SDL_CONTROLLER_AXIS_LEFTY, "left stick", PlayerAction::FOCUS_UP, PlayerAction::FOCUS_DOWN},
};

} // namespace desktop
