/*
 * Sorts each SDL event by type and turns it into embedding calls or a PlayerAction. Touches go out
 * in pixels, and keys, pad buttons and sticks all end in act(). The state kept between events
 * pairs beginnings with ends: a mouse or finger release counts only after its press, and the frame
 * loop is started only after it was stopped here. Sticks are polled by followSticks(), apart from
 * the events, using the controllers that the device events opened.
 */
#include "desktop/WindowEvents.h"

#include "app/EmbeddingOptions.h"
#include "desktop/GameActions.h"
#include "desktop/PlayerControls.h"
#include "desktop/WindowChanges.h"
#include "desktop/WindowPixels.h"
#include "platform/Embedding.h"

namespace desktop {

namespace {

// The mouse is touch 0; fingers count from 1.
constexpr int MOUSE_TOUCH_ID = 0;
// A stick pushed this far moves the focus once; it moves again only after coming back near the middle.
constexpr int STICK_PUSHED = 16384;
// Half the push distance, so a stick trembling around the outer mark does not move the focus again
// and again. At 17000 the focus moves, a dip to 15000 and back does nothing, and 8000 makes the
// stick ready for another push.
constexpr int STICK_RESTING = 8192;

} // namespace

// Closes the controllers still open, so this object must go before SDL is shut down.
WindowEvents::~WindowEvents() {
    for (auto& [instance, controller] : _controllers) {
        SDL_GameControllerClose(controller);
    }
}

RunnerCommand WindowEvents::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        return RunnerCommand::QUIT;
    case SDL_WINDOWEVENT:
        handleWindowEvent(event.window);
        break;
    case SDL_KEYDOWN:
        return handleKeyDown(event.key);
    case SDL_KEYUP:
        handleKeyUp(event.key);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        handleMouseButton(event.button);
        break;
    case SDL_MOUSEMOTION:
        // A tap on a touch screen also arrives as a synthetic mouse event: the finger already counted.
        if (_mouseDown && event.motion.which != SDL_TOUCH_MOUSEID) {
            const eng::Vec2 at = pointToPixels(
                _window, {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
            tavoline_touch_moved(MOUSE_TOUCH_ID, at.x, at.y);
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        handleFinger(event.tfinger);
        break;
    case SDL_CONTROLLERDEVICEADDED:
        openController(event.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        closeController(event.cdevice.which);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        handleControllerButton(event.cbutton);
        break;
    default:
        break;
    }
    return RunnerCommand::NONE;
}

void WindowEvents::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    // SDL sends this for every change of size, also one the program made with SDL_SetWindowSize,
    // so a scripted resize arrives here too.
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
        // The event gives the size in points; the game draws in pixels.
        const SurfaceSize pixels = windowPixelSize(_window);
        resizeEmbeddingSurface(pixels.width, pixels.height);
        break;
    }
    case SDL_WINDOWEVENT_FOCUS_LOST:
        windowLostFocus();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        // The flag is shared with the hidden case: whichever event comes first stops the loop, and
        // the other changes nothing until the window is back.
        if (!_minimised) {
            _minimised = true;
            windowMinimised();
        }
        break;
    case SDL_WINDOWEVENT_HIDDEN:
        // A browser reports a hidden tab as a hidden window: the app went to the background. Only the loop
        // stops: an X window is hidden and shown again once as it first maps, before the player saw it.
        if (!_minimised) {
            _minimised = true;
            tavoline_frame_loop_stopped();
        }
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
        // A window shown for the first time, with no stop before it, must not start the loop.
        if (_minimised) {
            _minimised = false;
            windowRestored();
        }
        break;
    default:
        break;
    }
}

RunnerCommand WindowEvents::handleKeyDown(const SDL_KeyboardEvent& event) {
    const std::optional<PlayerAction> action = actionOf(WINDOW_KEYS, event.keysym.sym);
    // A held key repeats its press, but acts once. The back key waits for handleKeyUp.
    if (event.repeat != 0 || !action || *action == PlayerAction::BACK) {
        return RunnerCommand::NONE;
    }
    return act(*action);
}

void WindowEvents::handleKeyUp(const SDL_KeyboardEvent& event) {
    // A key outside the table gives an empty optional, which equals no action.
    if (actionOf(WINDOW_KEYS, event.keysym.sym) == PlayerAction::BACK) {
        act(PlayerAction::BACK);
    }
}

void WindowEvents::handleMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT || event.which == SDL_TOUCH_MOUSEID) {
        return;
    }
    const eng::Vec2 at = pointToPixels(_window, {static_cast<float>(event.x), static_cast<float>(event.y)});
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        _mouseDown = true;
        tavoline_touch_began(MOUSE_TOUCH_ID, at.x, at.y);
    } else if (_mouseDown) {
        _mouseDown = false;
        tavoline_touch_ended(MOUSE_TOUCH_ID, at.x, at.y);
    }
}

void WindowEvents::handleFinger(const SDL_TouchFingerEvent& event) {
    // Fingers report where they are as a share of the window.
    const SurfaceSize pixels = windowPixelSize(_window);
    // A finger at 0.5 across a window 1280 pixels wide is at 640.
    const float x = event.x * static_cast<float>(pixels.width);
    const float y = event.y * static_cast<float>(pixels.height);
    if (event.type == SDL_FINGERDOWN) {
        // SDL may give a later finger the same fingerId, so the touch id comes from a counter: a
        // finger put down, lifted and put down again is touch 1, then touch 2.
        const int id = _nextFingerTouchId++;
        _fingers[event.fingerId] = id;
        tavoline_touch_began(id, x, y);
        return;
    }
    auto finger = _fingers.find(event.fingerId);
    // A finger not seen going down has no touch to move or end.
    if (finger == _fingers.end()) {
        return;
    }
    if (event.type == SDL_FINGERMOTION) {
        tavoline_touch_moved(finger->second, x, y);
        return;
    }
    tavoline_touch_ended(finger->second, x, y);
    _fingers.erase(finger);
}

void WindowEvents::handleControllerButton(const SDL_ControllerButtonEvent& event) {
    const std::optional<PlayerAction> action = actionOf(PAD_BUTTONS, event.button);
    const bool pressed = event.type == SDL_CONTROLLERBUTTONDOWN;
    // The back key acts when let go, every other button when pressed.
    if (action && pressed != (*action == PlayerAction::BACK)) {
        act(*action);
    }
}

void WindowEvents::followSticks() {
    for (const auto& [instance, controller] : _controllers) {
        // A pad met for the first time gets its entry here, with both axes at rest.
        followStick(_stickPushed[instance].x,
                    SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX),
                    PlayerAction::FOCUS_LEFT, PlayerAction::FOCUS_RIGHT);
        // The stick's y grows downwards.
        followStick(_stickPushed[instance].y,
                    SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY), PlayerAction::FOCUS_UP,
                    PlayerAction::FOCUS_DOWN);
    }
}

void WindowEvents::followStick(bool& pushed, int value, PlayerAction towardsLess, PlayerAction towardsMore) {
    if (pushed) {
        // Coming back to the middle only readies the axis; the focus moves on a later call at the
        // earliest. A stick flung from one end to the other between two calls still counts as the
        // same push.
        pushed = value > STICK_RESTING || value < -STICK_RESTING;
        return;
    }
    if (value < STICK_PUSHED && value > -STICK_PUSHED) {
        return;
    }
    pushed = true;
    act(value > 0 ? towardsMore : towardsLess);
}

RunnerCommand WindowEvents::act(PlayerAction action) {
    // What the game does not take must be full screen or a screenshot: any other action refused by
    // actOnGame would come back as SCREENSHOT.
    if (actOnGame(action)) {
        return RunnerCommand::NONE;
    }
    return action == PlayerAction::FULL_SCREEN ? RunnerCommand::TOGGLE_FULL_SCREEN
                                               : RunnerCommand::SCREENSHOT;
}

void WindowEvents::openController(int deviceIndex) {
    if (SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex)) {
        // SDL names an added pad by its device index but a removed one by its instance id. Storing
        // it under the instance id lets closeController find it.
        _controllers[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller))] = controller;
    }
}

void WindowEvents::closeController(SDL_JoystickID instance) {
    auto controller = _controllers.find(instance);
    if (controller != _controllers.end()) {
        SDL_GameControllerClose(controller->second);
        _controllers.erase(controller);
    }
    // The push state goes with the pad, also when no controller was open under this id.
    _stickPushed.erase(instance);
}

} // namespace desktop
