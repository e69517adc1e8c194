#pragma once
// One picture to draw: a rectangle of a texture mapped onto a quad of the scene.
//
// The core works out where the texture's pixels land (regionToWorld); a backend only has to pick the
// cheapest call that draws that mapping.

#include "engine/core/AffineTransform.h"
#include "engine/core/Geometry.h"
#include "engine/render/CopyPlan.h"

#include <cmath>
#include <cstdint>
#include <optional>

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
    // textureRect's edges are whole pixels (as a sheet's frames are): a backend takes them as they are.
    bool textureRectOnWholePixels = false;

    // The texture pixels the picture occupies (width and height swapped when rotated).
    Rect textureRegion() const {
        return rotated ? Rect{textureRect.origin, {textureRect.size.height, textureRect.size.width}}
                       : textureRect;
    }
    // From the region's own pixels (origin at its top left, y down) to output pixels.
    AffineTransform regionToWorld() const;
    // The rectangle copy that draws the quad: CopyPlan::of(regionToWorld(), textureRegion().size).
    std::optional<CopyPlan> copyPlan() const {
        const AffineTransform& q = quadToWorld;
        // Nearly every sprite is upright and shows its region at its own size: its region maps by the
        // quad's own scale and offset, mirrored. These are regionToWorld()'s numbers with the zero terms
        // left out, the very same values. Inline: every quad drawn asks.
        if (rotated || q.b != 0 || q.c != 0 || textureRect.size.width != size.width ||
            textureRect.size.height != size.height) {
            return CopyPlan::of(regionToWorld(), textureRegion().size);
        }
        const float a = flippedX ? -q.a : q.a;
        const float d = flippedY ? q.d : -q.d;
        if (a == 0 || d == 0) {
            return std::nullopt;
        }
        return CopyPlan::upright({a, 0, 0, d, flippedX ? q.a * size.width + q.tx : q.tx,
                                  flippedY ? q.ty : q.d * size.height + q.ty},
                                 textureRect.size);
    }
    // Whether a rectangle's origin and size are whole numbers, small enough that its far edges are too.
    static bool isOnWholePixels(const Rect& r) {
        const auto whole = [](float v) {
            constexpr float EXACT_SUMS_BELOW = 1 << 23;
            return std::fabs(v) < EXACT_SUMS_BELOW && static_cast<float>(static_cast<int>(v)) == v;
        };
        return whole(r.origin.x) && whole(r.origin.y) && whole(r.size.width) && whole(r.size.height);
    }
    bool isEmpty() const {
        return !texture || opacity == 0 || textureRect.size.width <= 0 || textureRect.size.height <= 0 ||
               size.width <= 0 || size.height <= 0;
    }
};

} // namespace eng
