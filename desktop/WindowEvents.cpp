#include "desktop/WindowEvents.h"

#include "app/EmbeddingOptions.h"
#include "app/HostEntryRoutes.h"
#include "app/PadKeys.h"
#include "desktop/FocusKeys.h"
#include "desktop/WindowChanges.h"
#include "platform/Embedding.h"

namespace desktop {

namespace {

// The mouse is touch 0; fingers count from 1.
constexpr int MOUSE_TOUCH_ID = 0;
// A stick pushed this far moves the focus once; it moves again only after coming back near the middle.
constexpr int STICK_PUSHED = 16384;
constexpr int STICK_RESTING = 8192;

} // namespace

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
            tavoline_touch_moved(MOUSE_TOUCH_ID, static_cast<float>(event.motion.x),
                                 static_cast<float>(event.motion.y));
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
    case SDL_CONTROLLERAXISMOTION:
        handleControllerAxis(event.caxis);
        break;
    default:
        break;
    }
    return RunnerCommand::NONE;
}

void WindowEvents::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        resizeEmbeddingSurface(event.data1, event.data2);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        windowLostFocus();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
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
    if (event.repeat != 0) {
        return RunnerCommand::NONE;
    }
    switch (event.keysym.sym) {
    case SDLK_SPACE:
    case SDLK_w:
        routePadKey(PAD_KEY_JUMP);
        break;
    case SDLK_UP:
        moveFocusOrJump(TAVOLINE_FOCUS_UP);
        break;
    case SDLK_DOWN:
        moveFocusOrJump(TAVOLINE_FOCUS_DOWN);
        break;
    case SDLK_LEFT:
        moveFocusOrJump(TAVOLINE_FOCUS_LEFT);
        break;
    case SDLK_RIGHT:
        moveFocusOrJump(TAVOLINE_FOCUS_RIGHT);
        break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        pressFocusOrJump();
        break;
    case SDLK_c:
        routePadKey(PAD_KEY_CALL_BOOK);
        break;
    case SDLK_p:
        tavoline_pause_key();
        break;
    case SDLK_m:
        tavoline_sound_key();
        break;
    case SDLK_F1:
        routeShowHelp(0);
        break;
    case SDLK_F11:
        return RunnerCommand::TOGGLE_FULL_SCREEN;
    case SDLK_F12:
        return RunnerCommand::SCREENSHOT;
    default:
        break;
    }
    return RunnerCommand::NONE;
}

void WindowEvents::handleKeyUp(const SDL_KeyboardEvent& event) {
    // The game hears the back key when it is let go, as a device's back button reports it.
    if (event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_BACKSPACE) {
        tavoline_back_key();
    }
}

void WindowEvents::handleMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT || event.which == SDL_TOUCH_MOUSEID) {
        return;
    }
    const float x = static_cast<float>(event.x);
    const float y = static_cast<float>(event.y);
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        _mouseDown = true;
        tavoline_touch_began(MOUSE_TOUCH_ID, x, y);
    } else if (_mouseDown) {
        _mouseDown = false;
        tavoline_touch_ended(MOUSE_TOUCH_ID, x, y);
    }
}

void WindowEvents::handleFinger(const SDL_TouchFingerEvent& event) {
    // Fingers report where they are as a share of the window.
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_window, &width, &height);
    const float x = event.x * static_cast<float>(width);
    const float y = event.y * static_cast<float>(height);
    if (event.type == SDL_FINGERDOWN) {
        const int id = _nextFingerTouchId++;
        _fingers[event.fingerId] = id;
        tavoline_touch_began(id, x, y);
        return;
    }
    auto finger = _fingers.find(event.fingerId);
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
    // Buttons by position, whatever their labels on a given pad.
    const bool pressed = event.type == SDL_CONTROLLERBUTTONDOWN;
    switch (event.button) {
    case SDL_CONTROLLER_BUTTON_A:
        if (pressed) {
            pressFocusOrJump();
        }
        break;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        if (pressed) {
            moveFocusOrJump(dpadDirection(event.button));
        }
        break;
    case SDL_CONTROLLER_BUTTON_X:
    case SDL_CONTROLLER_BUTTON_Y:
        if (pressed) {
            routePadKey(PAD_KEY_CALL_BOOK);
        }
        break;
    case SDL_CONTROLLER_BUTTON_START:
        // Start pauses and resumes a run; elsewhere it is the host's pad-help key.
        if (pressed && tavoline_pause_key() == 0) {
            routeShowHelp(0);
        }
        break;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_BACK:
        if (!pressed) {
            tavoline_back_key();
        }
        break;
    default:
        break;
    }
}

int WindowEvents::dpadDirection(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return TAVOLINE_FOCUS_UP;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return TAVOLINE_FOCUS_DOWN;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return TAVOLINE_FOCUS_LEFT;
    default:
        return TAVOLINE_FOCUS_RIGHT;
    }
}

void WindowEvents::handleControllerAxis(const SDL_ControllerAxisEvent& event) {
    if (event.axis != SDL_CONTROLLER_AXIS_LEFTX && event.axis != SDL_CONTROLLER_AXIS_LEFTY) {
        return;
    }
    const bool horizontal = event.axis == SDL_CONTROLLER_AXIS_LEFTX;
    bool& pushed = horizontal ? _stickPushed[event.which].x : _stickPushed[event.which].y;
    const int value = event.value;
    if (pushed) {
        pushed = value > STICK_RESTING || value < -STICK_RESTING;
        return;
    }
    if (value < STICK_PUSHED && value > -STICK_PUSHED) {
        return;
    }
    pushed = true;
    // The stick's y grows downwards.
    if (horizontal) {
        moveFocusOrJump(value > 0 ? TAVOLINE_FOCUS_RIGHT : TAVOLINE_FOCUS_LEFT);
    } else {
        moveFocusOrJump(value > 0 ? TAVOLINE_FOCUS_DOWN : TAVOLINE_FOCUS_UP);
    }
}

void WindowEvents::openController(int deviceIndex) {
    if (SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex)) {
        _controllers[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller))] = controller;
    }
}

void WindowEvents::closeController(SDL_JoystickID instance) {
    auto controller = _controllers.find(instance);
    if (controller != _controllers.end()) {
        SDL_GameControllerClose(controller->second);
        _controllers.erase(controller);
    }
    _stickPushed.erase(instance);
}

} // namespace desktop
