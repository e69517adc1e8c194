// Bat-like wings for the flying bosses and the beetle rider's creatures.
#pragma once

#include "tools/baker/art/Canvas.h"

namespace art {

// A membrane wing hinged at the origin and reaching `span` up and back (towards +x); `flap` from -1
// (wing down) to 1 (wing raised).
void drawBatWing(Canvas& canvas, float span, float flap, Color membrane, Color bone);

// A feathered wing with the same hinge and reach.
void drawFeatherWing(Canvas& canvas, float span, float flap, Color feather, Color tip);

} // namespace art
