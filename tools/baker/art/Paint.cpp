/*
 * Builds gradient paints and works out their colour at a point. The factories store the geometry
 * and the stops; colorAt reduces a point to one offset along the gradient, and colorAtOffset mixes
 * the two stops around that offset, holding the end colours beyond them. The stops have to be
 * non-empty and sorted by offset.
 */
#include "tools/baker/art/Paint.h"

#include <algorithm>

namespace art {

Paint Paint::linear(Vec2 from, Vec2 to, std::vector<GradientStop> stops) {
    Paint p;
    p._kind = Kind::LINEAR;
    p._from = from;
    p._to = to;
    p._stops = std::move(stops);
    return p;
}

Paint Paint::radial(Vec2 centre, float radius, std::vector<GradientStop> stops) {
    Paint p;
    p._kind = Kind::RADIAL;
    p._from = centre;
    p._radius = std::max(radius, 1e-3f);
    p._stops = std::move(stops);
    return p;
}

Color Paint::colorAt(Vec2 p) const {
    switch (_kind) {
    case Kind::SOLID:
        return _stops.front().color;
    case Kind::LINEAR: {
        const Vec2 d = _to - _from;
        const float lengthSquared = std::max(d.x * d.x + d.y * d.y, 1e-6f);
        // Projects the point onto the gradient line: from (0, 0) to (0, 40), a point at y = 10
        // gives 0.25 whatever its x.
        return colorAtOffset(((p.x - _from.x) * d.x + (p.y - _from.y) * d.y) / lengthSquared);
    }
    case Kind::RADIAL:
        return colorAtOffset(length(p - _from) / _radius);
    }
    return _stops.front().color;
}

Color Paint::colorAtOffset(float t) const {
    if (t <= _stops.front().offset)
        return _stops.front().color;
    for (std::size_t i = 1; i < _stops.size(); ++i) {
        if (t <= _stops[i].offset) {
            const GradientStop& a = _stops[i - 1];
            const GradientStop& b = _stops[i];
            const float span = b.offset - a.offset;
            return span <= 0 ? b.color : a.color.mix(b.color, (t - a.offset) / span);
        }
    }
    return _stops.back().color;
}

Paint Paint::faded(float opacity) const {
    Paint p = *this;
    for (GradientStop& stop : p._stops)
        stop.color.a *= opacity;
    return p;
}

} // namespace art
