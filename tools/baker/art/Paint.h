// What fills a shape: one colour, or a linear or radial gradient given in the shape's own coordinates.
#pragma once

#include "tools/baker/art/Color.h"
#include "tools/baker/art/Geometry.h"

#include <vector>

namespace art {

struct GradientStop {
    float offset = 0; // 0 at the gradient's start, 1 at its end
    Color color;
};

class Paint {
public:
    enum class Kind { SOLID, LINEAR, RADIAL };

    Paint(Color color) : _stops{{0, color}} {} // NOLINT(google-explicit-constructor): a colour is a paint

    static Paint linear(Vec2 from, Vec2 to, std::vector<GradientStop> stops);
    static Paint linear(Vec2 from, Vec2 to, Color a, Color b) { return linear(from, to, {{0, a}, {1, b}}); }
    static Paint radial(Vec2 centre, float radius, std::vector<GradientStop> stops);
    static Paint radial(Vec2 centre, float radius, Color inner, Color outer) {
        return radial(centre, radius, {{0, inner}, {1, outer}});
    }

    bool isSolid() const { return _kind == Kind::SOLID; }
    Color solidColor() const { return _stops.front().color; }
    // The colour at a point of the shape's own coordinates.
    Color colorAt(Vec2 p) const;
    // The same paint with every colour's alpha multiplied by `opacity`.
    Paint faded(float opacity) const;

    // What the paint is made of, for writers of other formats.
    Kind kind() const { return _kind; }
    const std::vector<GradientStop>& stops() const { return _stops; }
    Vec2 start() const { return _from; } // a linear gradient's start, a radial one's centre
    Vec2 end() const { return _to; }     // a linear gradient's end
    float radius() const { return _radius; }

private:
    Paint() = default;
    Color colorAtOffset(float t) const;

    Kind _kind = Kind::SOLID;
    std::vector<GradientStop> _stops; // sorted by offset
    Vec2 _from;                       // linear start, or radial centre
    Vec2 _to;                         // linear end
    float _radius = 1;                // radial
};

} // namespace art
