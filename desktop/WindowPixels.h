#pragma once
// A window's size in the window system's points and in the pixels it shows. They are the same but for a
// window that asked for every pixel of a screen showing more than one a point (a phone, a HiDPI display):
// the game's surface and its touches are in pixels, while the window's size and its mouse are in points.

#include "desktop/RunnerOptions.h"
#include "engine/core/Geometry.h"

#include <SDL.h>

namespace desktop {

SurfaceSize windowPixelSize(SDL_Window* window);
// Where a point of the window lands in its pixels.
eng::Vec2 pointToPixels(SDL_Window* window, eng::Vec2 point);
// The point of the window a pixel lies in.
eng::Vec2 pixelsToPoint(SDL_Window* window, eng::Vec2 pixels);

} // namespace desktop
