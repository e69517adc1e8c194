#pragma once
// The window's keys and what each does: the one table the window's events map the keyboard with and
// --help lists. A key that is not listed does nothing.

#include "desktop/PlayerAction.h"

#include <optional>
#include <SDL.h>

namespace desktop {

struct WindowKey {
    SDL_Keycode key;
    // How --help names it.
    const char* label;
    PlayerAction action;
};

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
    {SDLK_ESCAPE, "Escape", PlayerAction::BACK},
    {SDLK_BACKSPACE, "Backspace", PlayerAction::BACK},
    {SDLK_F11, "F11", PlayerAction::FULL_SCREEN},
    {SDLK_F12, "F12", PlayerAction::SCREENSHOT},
};

constexpr std::optional<PlayerAction> windowKeyAction(SDL_Keycode key) {
    for (const WindowKey& entry : WINDOW_KEYS) {
        if (entry.key == key) {
            return entry.action;
        }
    }
    return std::nullopt;
}

} // namespace desktop
