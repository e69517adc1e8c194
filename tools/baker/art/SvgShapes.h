// Shapes written as an SVG document instead of pixels: each fill becomes a path in the shapes' own
// coordinates under its transform, gradients kept as SVG gradients. Curves arrive flattened (Path holds
// polygons only), finely enough for any size the document is shown at.
#pragma once

#include "tools/baker/art/ShapeSink.h"

#include <string>

namespace art {

class SvgShapes final : public ShapeSink {
public:
    // The document's view box: `width` x `height` units from the origin at the top left.
    SvgShapes(int width, int height);

    // The whole document, the same text for the same shapes.
    std::string document() const;

private:
    void fillShape(const Path& path, const Paint& paint, FillRule rule) override;
    // Writes the gradient's element and gives its reference ("url(#g3)").
    std::string gradient(const Paint& paint);

    int _width;
    int _height;
    std::string _body;
    int _gradients = 0;
};

} // namespace art
