// The two sceneries as endless landscapes. Every feature is placed by its position along the world's
// x axis, so any stretch can be drawn on its own and two pictures of neighbouring stretches join
// without a seam.
#pragma once

#include "tools/baker/art/Canvas.h"

namespace art {

// Draws the stretch of the landscape that starts at world x `left` onto the whole canvas (540 high).
void drawMeadow(Canvas& canvas, float left);
void drawForest(Canvas& canvas, float left);

// A puffy cartoon cloud centred near `at`, about 3 `size` across.
void drawCloud(Canvas& canvas, Vec2 at, float size);

} // namespace art
