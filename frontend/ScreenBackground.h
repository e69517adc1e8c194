#pragma once
// A full-screen picture behind a front-end screen: centred on the visible area and, on screens wider
// than the picture, enlarged until it reaches both edges (it is made for the 960-unit design width).

#include "engine/core/Node.h"
#include "engine/render/Sprite.h"

namespace ScreenBackground {

// Adds the picture `file` to `screen` at `zOrder` and returns it; null (the picture cache logs why) when
// it cannot be read.
eng::Sprite* addTo(eng::Node* screen, const char* file, int zOrder = -1);

// Centres `picture` on the visible area, enlarged to reach both edges of a wider screen.
void fill(eng::Sprite& picture);

} // namespace ScreenBackground
