#pragma once
// Rectangles of one colour, drawn as a one-pixel white texture tinted and stretched: the renderer only
// knows textured quads.

#include "engine/core/AffineTransform.h"
#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Texture.h"

namespace eng {

class Renderer;

class SolidFill {
public:
    // `rect` in the space that `toWorld` maps to output pixels.
    void draw(Renderer& renderer, const AffineTransform& toWorld, const Rect& rect, Color3B color,
              std::uint8_t opacity) const;

private:
    mutable RefPtr<Texture> _white; // made on first draw: most panels are never filled
};

} // namespace eng
