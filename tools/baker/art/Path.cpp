/*
 * Builds shapes as lists of straight-edged contours and turns lines into fillable outlines. Curves
 * are sampled into points as they are added, with a step count taken from their approximate
 * length. The builders of closed shapes pass their points through polygon, which settles the
 * winding; taper and stroked stack overlapping polygons and rely on that shared winding to fill as
 * one shape. The drawing calls share the open flag, which decides whether a point extends the last
 * contour or starts a new one.
 */
#include "tools/baker/art/Path.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

// Curves are cut finely enough that no facet shows at the sizes the art is drawn at.
int curveSteps(float approximateLength) {
    // One step per 2.5 units, held between 4 and 64: a length of 50 gives 20 steps, a length of 5
    // still gives 4.
    return std::clamp(static_cast<int>(approximateLength / 2.5f), 4, 64);
}

// Shoelace sum, whose sign tells the winding. One or two points give 0, so polygon leaves their
// order alone.
float signedArea(const std::vector<Vec2>& pts) {
    float area = 0;
    for (std::size_t i = 0, n = pts.size(); i < n; ++i) {
        const Vec2 a = pts[i], b = pts[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    return area / 2;
}

// Runs from p1 at t = 0 to p2 at t = 1. The outer points only set the slopes, (p2 - p0) / 2 at the
// start and (p3 - p1) / 2 at the end, so neighbouring segments meet without a corner.
Vec2 catmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
           0.5f;
}

Path throughPoints(const std::vector<Vec2>& pts, bool closed) {
    Path path;
    const std::size_t n = pts.size();
    if (n < 2)
        return path;
    // Neighbours past the ends wrap round on a closed curve and repeat the end point on an open
    // one. A remainder can be negative in C++, hence the added n: with n = 5, index -1 becomes 4.
    auto at = [&](long i) {
        if (closed)
            return pts[static_cast<std::size_t>((i % static_cast<long>(n) + static_cast<long>(n)) %
                                                static_cast<long>(n))];
        return pts[static_cast<std::size_t>(std::clamp(i, 0L, static_cast<long>(n) - 1))];
    };
    path.moveTo(pts[0]);
    const long segments = static_cast<long>(closed ? n : n - 1);
    for (long i = 0; i < segments; ++i) {
        const Vec2 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        const int steps = curveSteps(length(p2 - p1) * 1.2f);
        // Starts at 1 because moveTo or the previous segment has already placed the point at t =
        // 0.
        for (int s = 1; s <= steps; ++s)
            path.lineTo(catmullRom(p0, p1, p2, p3, static_cast<float>(s) / static_cast<float>(steps)));
    }
    if (closed)
        return Path::polygon(path.contours().front().points);
    return path.close(false);
}

} // namespace

Contour& Path::current() {
    // Opening a contour on demand lets lineTo follow close(), or begin a new path, without a
    // moveTo.
    if (!_open) {
        _contours.push_back({});
        _open = true;
    }
    return _contours.back();
}

Path& Path::moveTo(Vec2 p) {
    // Forces a new contour. The one before it keeps its closed flag, which is true unless
    // close(false) ended it.
    _open = false;
    current().points.push_back(p);
    return *this;
}

Path& Path::lineTo(Vec2 p) {
    current().points.push_back(p);
    return *this;
}

Path& Path::quadTo(Vec2 control, Vec2 p) {
    // On an empty contour the curve starts from the control point instead.
    const Vec2 start = current().points.empty() ? control : current().points.back();
    const int steps = curveSteps(length(control - start) + length(p - control));
    for (int s = 1; s <= steps; ++s) {
        const float t = static_cast<float>(s) / static_cast<float>(steps);
        lineTo(lerp(lerp(start, control, t), lerp(control, p, t), t));
    }
    return *this;
}

Path& Path::cubicTo(Vec2 c1, Vec2 c2, Vec2 p) {
    const Vec2 start = current().points.empty() ? c1 : current().points.back();
    const int steps = curveSteps(length(c1 - start) + length(c2 - c1) + length(p - c2));
    for (int s = 1; s <= steps; ++s) {
        const float t = static_cast<float>(s) / static_cast<float>(steps), u = 1 - t;
        lineTo(start * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + p * (t * t * t));
    }
    return *this;
}

Path& Path::close(bool closed) {
    // Does nothing when no contour is open, so a second call cannot change the flag of a finished
    // one.
    if (_open)
        _contours.back().closed = closed;
    _open = false;
    return *this;
}

Path& Path::add(const Path& other) {
    // Ends the contour in progress, so that a later lineTo starts afresh instead of extending the
    // last copied contour.
    _open = false;
    _contours.insert(_contours.end(), other._contours.begin(), other._contours.end());
    return *this;
}

Path Path::polygon(std::vector<Vec2> points) {
    // Non-zero filling makes a union only of contours that wind the same way, so every built contour
    // winds one way; holes are cut with the even-odd rule instead.
    if (signedArea(points) < 0)
        std::reverse(points.begin(), points.end());
    Path path;
    for (const Vec2& p : points)
        path.lineTo(p);
    return path.close();
}

Path Path::polyline(const std::vector<Vec2>& points) {
    Path path;
    for (const Vec2& p : points)
        path.lineTo(p);
    return path.close(false);
}

Path Path::ellipse(Vec2 centre, float rx, float ry) {
    // A circle of radius 10 gets 32 sides; tiny ones still get 16.
    const int steps = std::clamp(static_cast<int>((rx + ry) * 1.6f), 16, 160);
    std::vector<Vec2> pts;
    for (int i = 0; i < steps; ++i) {
        const float t = TAU * static_cast<float>(i) / static_cast<float>(steps);
        pts.push_back({centre.x + rx * std::cos(t), centre.y + ry * std::sin(t)});
    }
    return polygon(pts);
}

Path Path::rect(float x, float y, float w, float h) {
    return polygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}

Path Path::roundedRect(float x, float y, float w, float h, float radius) {
    // Half the shorter side is the most a corner can take before neighbouring arcs overlap.
    const float r = std::min({radius, w / 2, h / 2});
    const int steps = std::clamp(static_cast<int>(r), 3, 16);
    std::vector<Vec2> pts;
    // Listed in the order the arcs are walked, starting at the top right with -90 degrees and
    // adding a quarter turn for each. The straight sides appear where one arc's last point joins
    // the next arc's first.
    const Vec2 corners[4] = {{x + w - r, y + r}, {x + w - r, y + h - r}, {x + r, y + h - r}, {x + r, y + r}};
    for (int c = 0; c < 4; ++c) {
        const float start = -PI / 2 + static_cast<float>(c) * PI / 2;
        for (int i = 0; i <= steps; ++i)
            pts.push_back(
                polar(corners[c], r, start + PI / 2 * static_cast<float>(i) / static_cast<float>(steps)));
    }
    return polygon(pts);
}

Path Path::arcBand(Vec2 centre, float inner, float outer, float a0, float a1) {
    const int steps = std::clamp(static_cast<int>(std::fabs(a1 - a0) * outer / 2.5f), 4, 160);
    std::vector<Vec2> pts;
    for (int i = 0; i <= steps; ++i)
        pts.push_back(
            polar(centre, outer, a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(steps)));
    // The outline returns along the inner edge in reverse, as going forward again would make it
    // cross itself. A pie returns through the centre alone.
    if (inner <= 0) {
        pts.push_back(centre);
    } else {
        for (int i = steps; i >= 0; --i)
            pts.push_back(
                polar(centre, inner, a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(steps)));
    }
    return polygon(pts);
}

Path Path::star(Vec2 centre, float outer, float inner, int spikes, float rotation) {
    std::vector<Vec2> pts;
    for (int i = 0; i < spikes * 2; ++i)
        pts.push_back(polar(centre, i % 2 ? inner : outer, rotation + PI * static_cast<float>(i) / spikes));
    return polygon(pts);
}

Path Path::smoothClosed(const std::vector<Vec2>& points) { return throughPoints(points, true); }

Path Path::smoothOpen(const std::vector<Vec2>& points) { return throughPoints(points, false); }

Path Path::taper(const std::vector<Vec2>& points, float w0, float w1) {
    Path out;
    const std::size_t n = points.size();
    if (n < 2)
        return out;
    // Run along the centre line with half the width to each side, then round both ends off.
    std::vector<Vec2> left, right;
    for (std::size_t i = 0; i < n; ++i) {
        // Takes the direction from the previous point to the next, or from the single neighbour at
        // either end. If those two points coincide, the length floor prevents a division by zero
        // and the band has no width there.
        const Vec2 dir = points[std::min(i + 1, n - 1)] - points[i > 0 ? i - 1 : 0];
        const float len = std::max(length(dir), 1e-4f);
        const Vec2 normal{-dir.y / len, dir.x / len};
        // With widths 7 and 5 over three points, the halves are 3.5, 3 and 2.5.
        const float half = (w0 + (w1 - w0) * static_cast<float>(i) / static_cast<float>(n - 1)) / 2;
        left.push_back(points[i] + normal * half);
        right.push_back(points[i] - normal * half);
    }
    std::vector<Vec2> band = left;
    band.insert(band.end(), right.rbegin(), right.rend());
    out.add(polygon(band));
    out.add(circle(points.front(), w0 / 2));
    out.add(circle(points.back(), w1 / 2));
    return out;
}

Path Path::stroked(float width) const {
    Path out;
    const float half = width / 2;
    for (const Contour& contour : _contours) {
        const std::vector<Vec2>& pts = contour.points;
        const std::size_t n = pts.size();
        // For an empty open contour n - 1 wraps to a huge unsigned value; the n > 1 test in the
        // segment loop keeps that loop from running.
        const std::size_t segments = contour.closed ? n : n - 1;
        for (std::size_t i = 0; i < n && n > 0; ++i)
            out.add(Path::ellipse(pts[i], half, half));
        for (std::size_t i = 0; i < segments && n > 1; ++i) {
            const Vec2 a = pts[i], b = pts[(i + 1) % n];
            const float len = length(b - a);
            // Too short to give a direction, and the discs at both ends already cover it.
            if (len < 1e-4f)
                continue;
            const Vec2 normal{-(b.y - a.y) / len * half, (b.x - a.x) / len * half};
            out.add(Path::polygon({a + normal, b + normal, b - normal, a - normal}));
        }
    }
    return out;
}

// Moves the points only, so a mirroring transform also reverses the winding.
Path Path::transformed(const Affine& m) const {
    Path out = *this;
    for (Contour& contour : out._contours)
        for (Vec2& p : contour.points)
            p = m.apply(p);
    return out;
}

} // namespace art
