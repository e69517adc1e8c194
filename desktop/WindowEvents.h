#pragma once
// Turns the window's SDL events into the calls an embedder makes: touches in window pixels, the keys and
// a pad's buttons by their tables (desktop/PlayerControls.h, desktop/PlayerControls.h), a pad's stick as the
// focus keys (desktop/FocusKeys.h), and what the window system does to the window (desktop/WindowChanges.h:
// focus lost, minimised, restored; resized).
// The runner's own keys (full screen, screenshot) and leaving are reported back to the runner.

#include "desktop/PlayerControls.h"

#include <map>
#include <SDL.h>

namespace desktop {

enum class RunnerCommand { NONE, QUIT, TOGGLE_FULL_SCREEN, SCREENSHOT };

class WindowEvents {
public:
    explicit WindowEvents(SDL_Window* window) : _window(window) {}
    ~WindowEvents();
    WindowEvents(const WindowEvents&) = delete;
    WindowEvents& operator=(const WindowEvents&) = delete;

    RunnerCommand handle(const SDL_Event& event);
    // Moves the focus for each pad's left stick pushed out since the last call. Read from the stick's state,
    // not its events: SDL takes an axis's first report as where it rests and sends no event for it, so the
    // first push after a pad connects would go unheard.
    void followSticks();
    // Minimised or hidden: the frame loop is stopped until the window comes back.
    bool isMinimised() const { return _minimised; }

private:
    void handleWindowEvent(const SDL_WindowEvent& event);
    RunnerCommand handleKeyDown(const SDL_KeyboardEvent& event);
    void handleKeyUp(const SDL_KeyboardEvent& event);
    void handleMouseButton(const SDL_MouseButtonEvent& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    void handleControllerButton(const SDL_ControllerButtonEvent& event);
    // One axis of a stick at `value`: a push out moves the focus once, towards `towardsMore` for a positive
    // value; it moves again only after the stick came back near the middle.
    void followStick(bool& pushed, int value, PlayerAction towardsLess, PlayerAction towardsMore);
    // Does what the key or button asks; what the runner must do itself is handed back.
    RunnerCommand act(PlayerAction action);
    void openController(int deviceIndex);
    void closeController(SDL_JoystickID instance);

    SDL_Window* _window; // borrowed
    bool _minimised = false;
    bool _mouseDown = false;
    // Each finger on a touch screen gets a touch id of its own for as long as it is down.
    std::map<SDL_FingerID, int> _fingers;
    int _nextFingerTouchId = 1;
    std::map<SDL_JoystickID, SDL_GameController*> _controllers; // owned
    // Whether each pad's stick is pushed out along each axis, so one push moves the focus once.
    struct StickPush {
        bool x = false;
        bool y = false;
    };
    std::map<SDL_JoystickID, StickPush> _stickPushed;
};

} // namespace desktop
