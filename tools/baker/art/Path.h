// A shape as flattened contours. Curves are cut into short straight pieces when they are added, so a
// path is only ever polygons. The builders wind every contour the same way, so that filling with the
// non-zero rule makes overlapping pieces a union.
#pragma once

#include "tools/baker/art/Geometry.h"

#include <vector>

namespace art {

struct Contour {
    std::vector<Vec2> points;
    bool closed = true;
};

class Path {
public:
    Path& moveTo(Vec2 p);
    Path& lineTo(Vec2 p);
    Path& quadTo(Vec2 control, Vec2 p);
    Path& cubicTo(Vec2 c1, Vec2 c2, Vec2 p);
    // Ends the current contour; `closed` false leaves it open (it matters only to strokes).
    Path& close(bool closed = true);
    Path& add(const Path& other);

    static Path polygon(std::vector<Vec2> points);
    static Path polyline(const std::vector<Vec2>& points);
    static Path ellipse(Vec2 centre, float rx, float ry);
    static Path circle(Vec2 centre, float r) { return ellipse(centre, r, r); }
    static Path rect(float x, float y, float w, float h);
    static Path roundedRect(float x, float y, float w, float h, float radius);
    // A ring sector or pie slice from angle a0 to a1 (radians, clockwise); inner radius 0 makes a pie.
    static Path arcBand(Vec2 centre, float inner, float outer, float a0, float a1);
    static Path star(Vec2 centre, float outer, float inner, int spikes, float rotation = 0);
    // A smooth closed blob through the points (Catmull-Rom).
    static Path smoothClosed(const std::vector<Vec2>& points);
    // A smooth open curve through the points.
    static Path smoothOpen(const std::vector<Vec2>& points);
    // A limb-like tapering band along the points, `w0` wide at the first point and `w1` at the last.
    static Path taper(const std::vector<Vec2>& points, float w0, float w1);

    // The outline of a thick line along every contour, with round joins and caps.
    Path stroked(float width) const;
    Path transformed(const Affine& m) const;

    const std::vector<Contour>& contours() const { return _contours; }
    bool empty() const { return _contours.empty(); }

private:
    Contour& current();

    // The last contour takes new points until close() or moveTo() ends it.
    std::vector<Contour> _contours;
    bool _open = false;
};

} // namespace art
