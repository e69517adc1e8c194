// Where filled shapes go, through a stack of transforms. The raster Canvas is one and the SVG writer
// another, so a drawing made of shapes alone (the game's icon) gives a picture at any size and a scalable
// file from the same code.
#pragma once

#include "tools/baker/art/Geometry.h"
#include "tools/baker/art/Paint.h"
#include "tools/baker/art/Path.h"
#include "tools/baker/art/Rasterizer.h"

#include <vector>

namespace art {

class ShapeSink {
public:
    virtual ~ShapeSink() = default;

    // Transforms apply to the shapes and paints drawn after them, innermost last.
    void save();
    void restore();
    void translate(float x, float y);
    void rotate(float radians);
    void scale(float sx, float sy);
    void scale(float s) { scale(s, s); }
    void transform(const Affine& m);
    // From the shapes' own coordinates to the sink's.
    const Affine& matrix() const { return _matrix; }

    void fill(const Path& path, const Paint& paint, FillRule rule = FillRule::NON_ZERO) {
        fillShape(path, paint, rule);
    }
    void stroke(const Path& path, float width, const Paint& paint);
    // The cartoon look: the shape filled over a dark rim of `outlineWidth` around it.
    void outlined(const Path& path, const Paint& paint, float outlineWidth, Color outline);

protected:
    ShapeSink() = default;
    ShapeSink(const ShapeSink&) = default;
    ShapeSink& operator=(const ShapeSink&) = default;

    // `path` and `paint` are in the shapes' own coordinates; matrix() takes them to the sink's.
    virtual void fillShape(const Path& path, const Paint& paint, FillRule rule) = 0;

private:
    Affine _matrix;
    std::vector<Affine> _saved;
};

} // namespace art
