#pragma once
// Where the pieces of a run stand: the design size a run is laid out in, and the reference points the run
// world sets when it builds its ground and the heroine. The sprites place themselves by these, below the
// run world, so they need not know it; the run world (MainLayer) derives from RunGeometry and so keeps
// the names MainLayer::leftDown, MainLayer::heroPosition and the rest.

#include "engine/core/Geometry.h"

struct RunGeometry {
    // The design size (W x H): 540 units fill the screen's height; the visible width follows its shape.
    static constexpr float DESIGN_WIDTH = 960;
    static constexpr float DESIGN_HEIGHT = 540;

    // Set when the background and the heroine are built: ground line (y of the *Down points) and sky line
    // (y of the *Up points) at x = 192 and 768, and the heroine's run spot.
    static inline eng::Vec2 leftDown;
    static inline eng::Vec2 rightDown;
    static inline eng::Vec2 leftUp;
    static inline eng::Vec2 rightUp;
    static inline eng::Vec2 heroPosition;
};
