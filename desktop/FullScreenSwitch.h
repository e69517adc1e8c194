#pragma once
// F11: the window fills the display it is on, at the desktop's resolution, and comes back to where it was
// and its size. On X the window is also sized to the display by hand first: without a window manager the
// full-screen request alone changes what SDL reports but not the window, so the picture would be drawn for
// a size the window does not have. Coming back puts the remembered place and size back for the same reason.

#include <SDL.h>

namespace desktop {

// Window pixels: the content's size, and the top left of the window's frame on the desktop (its title bar
// and border, where a window manager draws them; the content's own corner without one). A new window is
// placed by its frame, so bounds read from a window give it back its place.
struct WindowBounds {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const WindowBounds&) const = default;
};

class FullScreenSwitch {
public:
    // The window as it is now: windowed, at the bounds it has.
    explicit FullScreenSwitch(SDL_Window* window);

    void toggle();
    void enter();
    void leave();
    bool isOn() const { return _on; }
    // Where the window is, or was before it filled the screen.
    WindowBounds windowedBounds() const;

private:
    SDL_Window* _window; // borrowed
    bool _on = false;
    WindowBounds _windowed;
};

} // namespace desktop
