#pragma once
// A full-screen picture behind a front-end screen: centred on the visible area and, on screens wider
// than the picture, enlarged until it reaches both edges (it is made for the 960-unit design width).

#include "engine/core/Node.h"

namespace ScreenBackground {

// Adds the picture `file` to `screen` at z-order -1; nothing (the picture cache logs why) when it cannot
// be read.
void addTo(eng::Node* screen, const char* file);

} // namespace ScreenBackground
