#pragma once
// A textured quad drawn as one rectangle copy, the cheap way backends draw: the texture region scaled into
// an upright rectangle, mirrored inside it, then turned about the rectangle's centre. Any mapping without
// shear can be drawn so; a sheared one needs triangles.

#include "engine/core/AffineTransform.h"
#include "engine/core/Geometry.h"

#include <cmath>
#include <optional>

namespace eng {

struct CopyPlan {
    Rect destination;   // output pixels (origin at the top left, y down) before turning
    float angle = 0;    // degrees, clockwise on screen, about the destination's centre
    bool flipX = false; // mirrored left to right inside the destination
    bool flipY = false; // mirrored top to bottom inside the destination

    bool isPlain() const { return angle == 0 && !flipX && !flipY; }

    // The copy that draws a region of `regionSize` pixels mapped by `regionToOutput` (from the region's top
    // left, y down, to output pixels); nullopt when the mapping shears or collapses the region. Upright and
    // quarter-turned mappings get exact angles (0, 90, -90), so they stay on the backends' fast paths.
    static std::optional<CopyPlan> of(const AffineTransform& regionToOutput, const Size& regionSize);
    // The copy of an exactly upright mapping (b and c zero, a and d not): each axis scaled, a negative
    // scale being a mirror. Inline: nearly every quad drawn is one.
    static CopyPlan upright(const AffineTransform& m, const Size& regionSize) {
        const float width = std::fabs(m.a) * regionSize.width;
        const float height = std::fabs(m.d) * regionSize.height;
        const Vec2 centre = m.apply({regionSize.width / 2, regionSize.height / 2});
        CopyPlan plan;
        plan.destination = {centre.x - width / 2, centre.y - height / 2, width, height};
        plan.flipX = m.a < 0;
        plan.flipY = m.d < 0;
        return plan;
    }
};

} // namespace eng
