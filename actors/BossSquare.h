#pragma once
// Every boss is hit through a fixed 100 x 100 square, whatever its picture's size or scale.

#include "engine/core/Geometry.h"

namespace bosssquare {

constexpr float SIDE = 100;

// The square with its lower-left corner at `corner`.
constexpr eng::Rect from(eng::Vec2 corner) { return {corner, {SIDE, SIDE}}; }
// The square centred on `centre`.
constexpr eng::Rect around(eng::Vec2 centre) { return from({centre.x - SIDE / 2, centre.y - SIDE / 2}); }

} // namespace bosssquare
