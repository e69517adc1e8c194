// Turns device-space polygons into per-pixel coverage. Each pixel row is sampled on several horizontal
// lines; along each line the coverage of the end pixels is exact, so edges come out smooth at no more
// cost than a plain scanline fill.
#pragma once

#include "tools/baker/art/Path.h"

#include <functional>
#include <vector>

namespace art {

enum class FillRule { NON_ZERO, EVEN_ODD };

class Rasterizer {
public:
    // Receives one pixel row: coverage[i] (0 to 1) belongs to pixel x0 + i, for x0 <= x < x1.
    using RowSink = std::function<void(int y, int x0, int x1, const float* coverage)>;

    Rasterizer(int width, int height);

    // Every contour counts as closed when filling.
    void fill(const std::vector<Contour>& contours, FillRule rule, const RowSink& sink);

private:
    struct Edge {
        float x0, y0, x1, y1; // y0 < y1
        int winding;          // +1 downwards, -1 upwards
    };
    struct Crossing {
        float x;
        int winding;
    };
    void addSpan(float xa, float xb, float weight);

    int _width;
    int _height;
    std::vector<Edge> _edges;
    std::vector<Crossing> _crossings;
    std::vector<float> _cover; // coverage added straight into a pixel
    std::vector<float> _delta; // coverage that runs on to the row's end, summed from the left
    int _spanMin = 0;
    int _spanMax = 0;
};

} // namespace art
