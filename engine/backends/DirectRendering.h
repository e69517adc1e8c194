#pragma once
// Whether a window's display lets OpenGL draw on a GPU. An X display that offers no direct rendering (a
// virtual display, a remote one) leaves GL to a rasteriser on the CPU, which costs far more memory and
// start-up than SDL's own software renderer and draws no faster. Kept apart because the X11 headers it
// needs define names (None, Status, Bool) that clash with everything else.
// No SDL headers leak from here.

struct SDL_Window;

namespace eng {

// True unless the window is on an X display known to have no GPU for GL; other window systems are
// trusted.
bool displayRendersDirectly(SDL_Window* window);

} // namespace eng
