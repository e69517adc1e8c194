/*
 * Collects the sloping edges of the contours, then walks the pixel rows downwards and cuts the
 * edges that reach a row with eight horizontal sample lines. Stretches found inside the shape go
 * through addSpan into two per-column arrays, which fill turns into one coverage value per pixel
 * and hands to the sink. Both arrays must be zero when a row starts, so each row clears what it
 * wrote.
 */
#include "tools/baker/art/Rasterizer.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

constexpr int SAMPLES_PER_ROW = 8;

} // namespace

// The two spare columns take the writes of a span that ends exactly at the right edge, where ib
// equals the width.
Rasterizer::Rasterizer(int width, int height)
    : _width(width), _height(height), _cover(static_cast<std::size_t>(width) + 2, 0.f),
      _delta(static_cast<std::size_t>(width) + 2, 0.f) {}

void Rasterizer::addSpan(float xa, float xb, float weight) {
    xa = std::clamp(xa, 0.f, static_cast<float>(_width));
    xb = std::clamp(xb, 0.f, static_cast<float>(_width));
    if (xb <= xa)
        return;
    const int ia = static_cast<int>(xa), ib = static_cast<int>(xb);
    _spanMin = std::min(_spanMin, ia);
    _spanMax = std::max(_spanMax, ib + 1);
    if (ia == ib) {
        _cover[static_cast<std::size_t>(ia)] += (xb - xa) * weight;
        return;
    }
    // A span from 2.25 to 5.5 adds 0.75 of the weight to pixel 2 and 0.5 to pixel 5. _delta gains
    // the weight at 3 and loses it at 5, so the running sum in fill covers pixels 3 and 4 without
    // visiting them here.
    _cover[static_cast<std::size_t>(ia)] += (static_cast<float>(ia + 1) - xa) * weight;
    _delta[static_cast<std::size_t>(ia + 1)] += weight;
    _delta[static_cast<std::size_t>(ib)] -= weight;
    _cover[static_cast<std::size_t>(ib)] += (xb - static_cast<float>(ib)) * weight;
}

void Rasterizer::fill(const std::vector<Contour>& contours, FillRule rule, const RowSink& sink) {
    _edges.clear();
    float top = static_cast<float>(_height), bottom = 0;
    for (const Contour& contour : contours) {
        const std::size_t n = contour.points.size();
        if (n < 3)
            continue;
        for (std::size_t i = 0; i < n; ++i) {
            const Vec2 a = contour.points[i], b = contour.points[(i + 1) % n];
            // Horizontal edges cross no sample line and would divide by zero when t is worked out.
            if (a.y == b.y || !std::isfinite(a.x + a.y + b.x + b.y))
                continue;
            if (a.y < b.y)
                _edges.push_back({a.x, a.y, b.x, b.y, 1});
            else
                _edges.push_back({b.x, b.y, a.x, a.y, -1});
            top = std::min(top, _edges.back().y0);
            bottom = std::max(bottom, _edges.back().y1);
        }
    }
    if (_edges.empty())
        return;
    std::sort(_edges.begin(), _edges.end(), [](const Edge& l, const Edge& r) { return l.y0 < r.y0; });

    const int firstRow = std::max(0, static_cast<int>(std::floor(top)));
    const int lastRow = std::min(_height - 1, static_cast<int>(std::ceil(bottom)));
    std::vector<std::size_t> active;
    std::size_t nextEdge = 0;
    std::vector<float> row(static_cast<std::size_t>(_width), 0.f);
    constexpr float weight = 1.f / SAMPLES_PER_ROW;

    for (int y = firstRow; y <= lastRow; ++y) {
        const float rowTop = static_cast<float>(y), rowBottom = rowTop + 1;
        while (nextEdge < _edges.size() && _edges[nextEdge].y0 < rowBottom)
            active.push_back(nextEdge++);
        std::erase_if(active, [&](std::size_t e) { return _edges[e].y1 <= rowTop; });
        if (active.empty())
            continue;

        _spanMin = _width;
        _spanMax = 0;
        for (int s = 0; s < SAMPLES_PER_ROW; ++s) {
            const float sy = rowTop + (static_cast<float>(s) + 0.5f) * weight;
            _crossings.clear();
            for (std::size_t e : active) {
                const Edge& edge = _edges[e];
                // Half-open in y, so a sample line through the vertex between two edges that both
                // run downwards meets one of them, not both.
                if (sy < edge.y0 || sy >= edge.y1)
                    continue;
                const float t = (sy - edge.y0) / (edge.y1 - edge.y0);
                _crossings.push_back({edge.x0 + (edge.x1 - edge.x0) * t, edge.winding});
            }
            std::sort(_crossings.begin(), _crossings.end(),
                      [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
            int winding = 0;
            for (std::size_t i = 0; i + 1 < _crossings.size(); ++i) {
                // Two nested contours of the same direction give 1, 2, 1 under NON_ZERO, which
                // fills the middle; EVEN_ODD counts 1, 2, 3 and leaves a hole at 2.
                winding += rule == FillRule::NON_ZERO ? _crossings[i].winding : 1;
                const bool inside = rule == FillRule::NON_ZERO ? winding != 0 : (winding & 1) != 0;
                if (inside)
                    addSpan(_crossings[i].x, _crossings[i + 1].x, weight);
            }
        }
        if (_spanMax <= _spanMin)
            continue;
        const int x1 = std::min(_spanMax, _width);
        float running = 0;
        for (int x = _spanMin; x < x1; ++x) {
            const auto i = static_cast<std::size_t>(x);
            running += _delta[i];
            row[i] = std::clamp(_cover[i] + running, 0.f, 1.f);
            _cover[i] = 0;
            _delta[i] = 0;
        }
        // A span that reaches the right edge leaves its negative step in column _width, which the
        // loop above does not visit.
        for (int x = x1; x <= std::min(_spanMax, _width + 1); ++x) {
            _cover[static_cast<std::size_t>(x)] = 0;
            _delta[static_cast<std::size_t>(x)] = 0;
        }
        // The row buffer is reused, so the sink has to use or copy the values before it returns.
        sink(y, _spanMin, x1, row.data() + _spanMin);
    }
}

} // namespace art
