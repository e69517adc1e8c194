#pragma once
// One picture to draw: a rectangle of a texture mapped onto a quad of the scene.
//
// The core works out where the texture's pixels land (regionToWorld); a backend only has to pick the
// cheapest call that draws that mapping.

#include "engine/core/AffineTransform.h"
#include "engine/core/Geometry.h"

#include <cstdint>

namespace eng {

class Texture;

struct TexturedQuad {
    Texture* texture = nullptr; // borrowed for the call
    Rect textureRect;           // texture pixels from the top left, sized as shown (see SpriteFrame)
    bool rotated = false;       // stored turned 90 degrees clockwise: occupies height by width in the texture
    AffineTransform quadToWorld; // the quad's own space (origin bottom left, y up) to output pixels
    Size size;                   // the quad in its own space
    Color3B color;               // tint, multiplied into the pixels
    std::uint8_t opacity = 255;
    bool flippedX = false; // mirrored left to right inside the quad
    bool flippedY = false; // mirrored top to bottom inside the quad

    // The texture pixels the picture occupies (width and height swapped when rotated).
    Rect textureRegion() const {
        return rotated ? Rect{textureRect.origin, {textureRect.size.height, textureRect.size.width}}
                       : textureRect;
    }
    // From the region's own pixels (origin at its top left, y down) to output pixels.
    AffineTransform regionToWorld() const;
    bool isEmpty() const {
        return !texture || opacity == 0 || textureRect.size.width <= 0 || textureRect.size.height <= 0 ||
               size.width <= 0 || size.height <= 0;
    }
};

} // namespace eng
