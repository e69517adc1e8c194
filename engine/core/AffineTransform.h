#pragma once
// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.

#include "engine/core/Geometry.h"

namespace eng {

struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The transform that applies `inner` first, then this. Inline: every node and quad drawn concatenates.
    AffineTransform concat(const AffineTransform& inner) const {
        return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    // The transform that moves by (x, y) first, then applies this one.
    AffineTransform translated(float x, float y) const {
        return {a, b, c, d, a * x + c * y + tx, b * x + d * y + ty};
    }
    AffineTransform inverse() const;
    // The axis-aligned bounds of a rectangle after this transform (all four corners are taken).
    Rect applyToRect(const Rect& r) const;
};

} // namespace eng
