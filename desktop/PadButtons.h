#pragma once
// A pad's buttons and what each does: the one table the window's events map a pad with and the asset
// baker draws the pad-help picture from. Buttons go by their place on the pad (SDL names them after the
// usual layout: A the lower face button, B the right, X the left, Y the upper), whatever their labels on
// a given pad. A button that is not listed does nothing.

#include "desktop/PlayerAction.h"

#include <optional>
#include <SDL.h>

namespace desktop {

struct PadButton {
    SDL_GameControllerButton button;
    // How --help names it.
    const char* label;
    PlayerAction action;
};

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

constexpr std::optional<PlayerAction> padButtonAction(int button) {
    for (const PadButton& entry : PAD_BUTTONS) {
        if (entry.button == button) {
            return entry.action;
        }
    }
    return std::nullopt;
}

} // namespace desktop
