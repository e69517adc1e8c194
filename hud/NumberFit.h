#pragma once
// A number drawn from a character atlas keeps to the room its panel gives it: while it fits at its laid-out
// scale it shows at that scale, and a longer one shrinks until it fits, so no count or balance a player can
// reach runs off its panel or spills from its badge.

#include "engine/core/Node.h"

namespace NumberFit {

// Scales `number` to `fullScale`, or below it as far as its text needs to be no wider than `room` (design
// units, in its parent's space).
void fit(eng::Node& number, float room, float fullScale);

// The same for a count on a badge (its parent): it keeps a small margin inside both of the badge's sides,
// from where it stands and how it is anchored (a badge may draw an icon beside its count). A count with no
// parent keeps `fullScale`.
void fitInBadge(eng::Node& number, float fullScale);

} // namespace NumberFit
