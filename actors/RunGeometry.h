#pragma once
// Where the pieces of a run stand: the design size a run is laid out in and the reference points of its
// ground, sky and the heroine's run spot, fixed by the design. The sprites place themselves by these, below
// the run world, so they need not know it; the run world (MainLayer) derives from RunGeometry and so keeps
// the names MainLayer::leftDown, MainLayer::heroPosition and the rest.

#include "engine/core/Geometry.h"

struct RunGeometry {
    // The design size (W x H): 540 units fill the screen's height; the visible width follows its shape.
    static constexpr float DESIGN_WIDTH = 960;
    static constexpr float DESIGN_HEIGHT = 540;
    // The same by the short names the run's formulas use (W / 5, H - GROUND_LINE).
    static constexpr float W = DESIGN_WIDTH;
    static constexpr float H = DESIGN_HEIGHT;
    // The ground line, the height of the ground pictures ("dimian1.png", "dimian2.png"); the sky line is as
    // far below the top.
    static constexpr float GROUND_LINE = 150;
    // The heroine runs this far above the ground line.
    static constexpr float RUN_SPOT_ABOVE_GROUND = 15;

    // Ground line (y of the *Down points) and sky line (y of the *Up points) at x = 192 and 768.
    static constexpr eng::Vec2 leftDown{W / 5, GROUND_LINE};
    static constexpr eng::Vec2 rightDown{4 * W / 5, GROUND_LINE};
    static constexpr eng::Vec2 leftUp{W / 5, H - GROUND_LINE};
    static constexpr eng::Vec2 rightUp{4 * W / 5, H - GROUND_LINE};
    // The heroine's run spot.
    static constexpr eng::Vec2 heroPosition{leftDown.x, leftDown.y + RUN_SPOT_ABOVE_GROUND};
};
