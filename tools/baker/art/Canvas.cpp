/*
 * Paints shapes into a stack of floating-point layers and turns the result into 8-bit pixels.
 * Shape fills and the layer operations work on the topmost layer, which holds colour already
 * multiplied by alpha. A layer that is opened has to be closed again: closing pops it and lays it
 * over the one beneath. Conversion to a picture wants exactly one layer left, and there the colour
 * is divided by alpha to give straight RGBA.
 */
#include "tools/baker/art/Canvas.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace art {

Canvas::Canvas(int width, int height)
    : _width(width), _height(height), _layers(1, Pixels(static_cast<std::size_t>(width * height) * 4, 0.f)),
      _rasterizer(width, height) {}

// Coverage is worked out in device pixels, but gradients are defined in the shape's own
// coordinates, so each pixel centre goes back through the inverse transform to find its colour.
void Canvas::fillShape(const Path& path, const Paint& paint, FillRule rule) {
    const Path device = path.transformed(matrix());
    Pixels& pixels = top();
    const bool solid = paint.isSolid();
    const Color solidColor = paint.solidColor();
    const Affine toLocal = matrix().inverse();
    _rasterizer.fill(device.contours(), rule, [&](int y, int x0, int x1, const float* coverage) {
        float* px = pixels.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) +
                                     static_cast<std::size_t>(x0)) *
                                        4;
        for (int x = x0; x < x1; ++x, px += 4, ++coverage) {
            if (*coverage <= 0)
                continue;
            const Color c = solid ? solidColor
                                  : paint.colorAt(toLocal.apply(
                                        {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}));
            // Source-over: paint alpha 0.5 at half coverage gives 0.25, so three quarters of what
            // was there stays.
            const float alpha = c.a * *coverage;
            const float keep = 1 - alpha;
            px[0] = c.r * alpha + px[0] * keep;
            px[1] = c.g * alpha + px[1] * keep;
            px[2] = c.b * alpha + px[2] * keep;
            px[3] = alpha + px[3] * keep;
        }
    });
}

void Canvas::beginLayer() { _layers.emplace_back(static_cast<std::size_t>(_width * _height) * 4, 0.f); }

void Canvas::endLayer(float opacity) {
    assert(_layers.size() > 1 && "Canvas::endLayer without a matching beginLayer");
    // The layer is taken off the stack first so that top() names the one that receives it.
    Pixels layer = std::move(_layers.back());
    _layers.pop_back();
    Pixels& below = top();
    for (std::size_t i = 0; i < layer.size(); i += 4) {
        const float alpha = layer[i + 3] * opacity;
        if (alpha <= 0)
            continue;
        const float keep = 1 - alpha;
        // The colour already holds its alpha, so it is scaled by opacity alone: white at alpha 0.5
        // is stored as 0.5 and at opacity 0.5 adds 0.25.
        for (std::size_t k = 0; k < 3; ++k)
            below[i + k] = layer[i + k] * opacity + below[i + k] * keep;
        below[i + 3] = alpha + below[i + 3] * keep;
    }
}

// `box` is the half-width of the window: radius 10 gives 6, a window of 13 pixels, and radius 0
// still gives 1.
void Canvas::blur(float radius) {
    // Three box passes each way approximate a Gaussian.
    const int box = std::max(1, static_cast<int>(std::lround(radius * 0.6f)));
    Pixels& pixels = top();
    std::vector<float> line;
    // Blurs `count` lines of `length` pixels; `stride` leads from line to line and `step` from
    // pixel to pixel, both counted in floats, so one body serves rows and columns.
    auto pass = [&](int count, int length, std::size_t stride, std::size_t step) {
        // Results overwrite the line in place, so the sums read from an untouched copy.
        line.resize(static_cast<std::size_t>(length) * 4);
        for (int n = 0; n < count; ++n) {
            const std::size_t base = static_cast<std::size_t>(n) * stride;
            for (int i = 0; i < length; ++i)
                for (std::size_t k = 0; k < 4; ++k)
                    line[static_cast<std::size_t>(i) * 4 + k] =
                        pixels[base + static_cast<std::size_t>(i) * step + k];
            // A running sum over the window, which is clipped at both ends of the line.
            float sum[4] = {0, 0, 0, 0};
            for (int j = 0; j <= std::min(length - 1, box); ++j)
                for (std::size_t k = 0; k < 4; ++k)
                    sum[k] += line[static_cast<std::size_t>(j) * 4 + k];
            // Dividing by the full window treats pixels past the border as transparent: with box
            // 1, the first pixel of an opaque line drops to 2/3.
            const float norm = 1.f / static_cast<float>(2 * box + 1);
            for (int i = 0; i < length; ++i) {
                for (std::size_t k = 0; k < 4; ++k)
                    pixels[base + static_cast<std::size_t>(i) * step + k] = sum[k] * norm;
                // The next pixel's window reaches from i + 1 - box to i + 1 + box: at i = 5 with
                // box 2, pixel 8 enters and pixel 3 leaves.
                const int enter = i + box + 1, leave = i - box;
                for (std::size_t k = 0; k < 4; ++k) {
                    if (enter < length)
                        sum[k] += line[static_cast<std::size_t>(enter) * 4 + k];
                    if (leave >= 0)
                        sum[k] -= line[static_cast<std::size_t>(leave) * 4 + k];
                }
            }
        }
    };
    const auto w = static_cast<std::size_t>(_width);
    for (int round = 0; round < 3; ++round) {
        pass(_height, _width, w * 4, 4);
        pass(_width, _height, 4, w * 4);
    }
}

void Canvas::maskLayer(const Paint& mask) {
    const Affine toLocal = matrix().inverse();
    Pixels& pixels = top();
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            const float keep =
                mask.colorAt(toLocal.apply({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f})).a;
            float* px = pixels.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) +
                                         static_cast<std::size_t>(x)) *
                                            4;
            // All four channels shrink together because the colour is premultiplied; the mask's
            // own colour plays no part.
            for (int k = 0; k < 4; ++k)
                px[k] *= keep;
        }
}

void Canvas::clipLayer(const Path& path) {
    std::vector<float> inside(static_cast<std::size_t>(_width * _height), 0.f);
    _rasterizer.fill(path.transformed(matrix()).contours(), FillRule::NON_ZERO,
                     [&](int y, int x0, int x1, const float* coverage) {
                         std::copy(coverage, coverage + (x1 - x0),
                                   inside.begin() + static_cast<std::ptrdiff_t>(y * _width + x0));
                     });
    Pixels& pixels = top();
    for (std::size_t i = 0; i < inside.size(); ++i)
        for (std::size_t k = 0; k < 4; ++k)
            pixels[i * 4 + k] *= inside[i];
}

void Canvas::fillBackground(Color color) {
    for (std::size_t i = 0, n = top().size(); i < n; i += 4) {
        float* px = top().data() + i;
        // Just the share still uncovered takes the new colour: a pixel at alpha 0.25 receives 0.75
        // of an opaque one.
        const float keep = 1 - px[3];
        px[0] += color.r * color.a * keep;
        px[1] += color.g * color.a * keep;
        px[2] += color.b * color.a * keep;
        px[3] += color.a * keep;
    }
}

Picture Canvas::picture() const {
    assert(_layers.size() == 1 && "Canvas::picture with a layer still open");
    Picture out{_width, _height, std::vector<std::uint8_t>(static_cast<std::size_t>(_width * _height) * 4)};
    const Pixels& pixels = _layers.front();
    auto toByte = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
    };
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        const float alpha = std::clamp(pixels[i + 3], 0.f, 1.f);
        // A fully transparent pixel becomes black, which avoids dividing by zero.
        for (std::size_t k = 0; k < 3; ++k)
            out.rgba[i + k] = alpha > 0 ? toByte(pixels[i + k] / alpha) : 0;
        out.rgba[i + 3] = toByte(alpha);
    }
    return out;
}

} // namespace art
