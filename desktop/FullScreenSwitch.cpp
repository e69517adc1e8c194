#include "desktop/FullScreenSwitch.h"

#include "engine/core/Log.h"

#include <cstring>

namespace desktop {

namespace {

// What a window manager adds above and to the left of the content: its title bar and border. SDL knows it
// once the window manager has said so; until then, and without a window manager, it is none.
struct FrameOffset {
    int left = 0;
    int top = 0;
};

FrameOffset frameOffset(SDL_Window* window) {
    FrameOffset offset;
    if (SDL_GetWindowBordersSize(window, &offset.top, &offset.left, nullptr, nullptr) != 0) {
        return {};
    }
    return offset;
}

WindowBounds boundsOf(SDL_Window* window) {
    WindowBounds bounds;
    SDL_GetWindowPosition(window, &bounds.x, &bounds.y);
    SDL_GetWindowSize(window, &bounds.width, &bounds.height);
    const FrameOffset frame = frameOffset(window);
    bounds.x -= frame.left;
    bounds.y -= frame.top;
    return bounds;
}

// SDL places the content, taking off the frame it knows of, and the window manager then places the frame
// where it was asked: with the frame SDL knows added back, the frame lands at (x, y) either way.
void moveFrameTo(SDL_Window* window, int x, int y) {
    const FrameOffset frame = frameOffset(window);
    SDL_SetWindowPosition(window, x + frame.left, y + frame.top);
}

// SDL gives a null driver name while its video subsystem is not initialised; that counts as not X.
bool onX() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && std::strcmp(driver, "x11") == 0;
}

} // namespace

FullScreenSwitch::FullScreenSwitch(SDL_Window* window) : _window(window), _windowed(boundsOf(window)) {}

void FullScreenSwitch::toggle() {
    if (_on) {
        leave();
    } else {
        enter();
    }
}

void FullScreenSwitch::enter() {
    if (_on) {
        return;
    }
    // Must come before the moves and resizes below, or leave() would put back the display's
    // bounds.
    _windowed = boundsOf(_window);
    SDL_Rect display;
    if (onX() && SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(_window), &display) == 0) {
        SDL_SetWindowBordered(_window, SDL_FALSE);
        SDL_SetWindowPosition(_window, display.x, display.y);
        SDL_SetWindowSize(_window, display.w, display.h);
    }
    if (SDL_SetWindowFullscreen(_window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        eng::logWarning("desktop: cannot switch to full screen: %s", SDL_GetError());
    }
    _on = true;
}

void FullScreenSwitch::leave() {
    if (!_on) {
        return;
    }
    if (SDL_SetWindowFullscreen(_window, 0) != 0) {
        eng::logWarning("desktop: cannot leave full screen: %s", SDL_GetError());
    }
    SDL_SetWindowBordered(_window, SDL_TRUE);
    SDL_SetWindowSize(_window, _windowed.width, _windowed.height);
    moveFrameTo(_window, _windowed.x, _windowed.y);
    _on = false;
}

WindowBounds FullScreenSwitch::windowedBounds() const { return _on ? _windowed : boundsOf(_window); }

} // namespace desktop
