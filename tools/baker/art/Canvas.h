// An anti-aliased raster canvas: fills paths through the current transform and composites them
// source-over. Layers let a group of shapes fade or blur together before it joins the picture.
#pragma once

#include "tools/baker/art/Art.h"
#include "tools/baker/art/Rasterizer.h"
#include "tools/baker/art/ShapeSink.h"

#include <vector>

namespace art {

class Canvas final : public ShapeSink {
public:
    Canvas(int width, int height);

    int width() const { return _width; }
    int height() const { return _height; }

    // Draws into a fresh transparent layer until the matching endLayer(), which lays it onto the one
    // below at `opacity`.
    void beginLayer();
    void endLayer(float opacity = 1);
    // Softens the current layer (a glow), roughly a Gaussian blur of the given radius in pixels.
    void blur(float radius);
    // Multiplies the current layer's alpha by the alpha of `mask` at each pixel: fades a layer out
    // along a gradient.
    void maskLayer(const Paint& mask);
    // Keeps only the part of the current layer inside `path`.
    void clipLayer(const Path& path);
    // Fills the whole current layer with a colour under what is already drawn there.
    void fillBackground(Color color);

    Picture picture() const;

private:
    void fillShape(const Path& path, const Paint& paint, FillRule rule) override;

    // Premultiplied RGBA, four floats a pixel.
    using Pixels = std::vector<float>;
    Pixels& top() { return _layers.back(); }

    int _width;
    int _height;
    std::vector<Pixels> _layers;
    Rasterizer _rasterizer;
};

} // namespace art
