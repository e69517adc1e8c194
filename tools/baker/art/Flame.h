// Flames drawn as layered tongues: a dark red rim, orange body and a yellow-white core.
#pragma once

#include "tools/baker/art/Canvas.h"

namespace art {

// A flame standing on `base`, `width` wide and `height` tall; `phase` 0 to 1 flickers it once.
void drawFlame(Canvas& canvas, Vec2 base, float width, float height, float phase, int seed);

// A fire ball centred on `centre` flying towards the lower left, its tail streaming up and right.
void drawFireBall(Canvas& canvas, Vec2 centre, float radius, float phase);

} // namespace art
