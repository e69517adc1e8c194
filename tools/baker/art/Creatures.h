// The creatures that appear both as monsters and as the heroine's mounts. Both face left (the way
// monsters come); mirror the canvas for a mount facing right.
#pragma once

#include "tools/baker/art/Canvas.h"

namespace art {

enum class DeerCoat { MEADOW, DUSK };

// A deer about 90 high; the origin is the ground between its hooves. `phase` 0 to 1 walks one stride.
void drawDeer(Canvas& canvas, float phase, DeerCoat coat);

// A horned flying beetle about 64 across, centred on the origin. `phase` 0 to 1 flaps once.
void drawBeetle(Canvas& canvas, float phase);

} // namespace art
