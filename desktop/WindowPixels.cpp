/*
 * Scales between a window's points and its pixels by the ratio of the two sizes SDL reports. The
 * sizes are asked for at each call, so nothing is cached that a resize could make stale.
 */
#include "desktop/WindowPixels.h"

namespace desktop {

namespace {

// Pixels a point across and down; 1 for a window whose size is not known (nothing to scale by).
eng::Vec2 pixelsPerPoint(SDL_Window* window) {
    int pointWidth = 0;
    int pointHeight = 0;
    SDL_GetWindowSize(window, &pointWidth, &pointHeight);
    const SurfaceSize pixels = windowPixelSize(window);
    // A zero size would make the scale zero or infinite, and pixelsToPoint() divides by it.
    if (pointWidth <= 0 || pointHeight <= 0 || pixels.width <= 0 || pixels.height <= 0) {
        return {1, 1};
    }
    // A window of 400x300 points showing 800x600 pixels gives {2, 2}.
    return {static_cast<float>(pixels.width) / static_cast<float>(pointWidth),
            static_cast<float>(pixels.height) / static_cast<float>(pointHeight)};
}

} // namespace

SurfaceSize windowPixelSize(SDL_Window* window) {
    SurfaceSize size;
    SDL_GetWindowSizeInPixels(window, &size.width, &size.height);
    return size;
}

eng::Vec2 pointToPixels(SDL_Window* window, eng::Vec2 point) {
    const eng::Vec2 scale = pixelsPerPoint(window);
    return {point.x * scale.x, point.y * scale.y};
}

eng::Vec2 pixelsToPoint(SDL_Window* window, eng::Vec2 pixels) {
    const eng::Vec2 scale = pixelsPerPoint(window);
    return {pixels.x / scale.x, pixels.y / scale.y};
}

} // namespace desktop
