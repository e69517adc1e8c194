#pragma once
// A number drawn from a character atlas keeps to the room its panel gives it: while it fits at its laid-out
// scale it shows at that scale, and a longer one shrinks until it fits, so no count or balance a player can
// reach runs off its panel or spills from its badge.

#include "engine/core/Node.h"

namespace NumberFit {

// Scales `number` to `fullScale`, or below it as far as its text needs to be no wider than `room` (design
// units, in its parent's space).
void fit(eng::Node& number, float room, float fullScale);

} // namespace NumberFit
