/*
 * Fills a rectangle by stretching a white one-pixel texture over it, made on the first draw and
 * kept for later ones, with the colour and opacity carried by the quad.
 */
#include "engine/ui/SolidFill.h"

#include "engine/core/Renderer.h"
#include "engine/render/TexturedQuad.h"

namespace eng {

void SolidFill::draw(Renderer& renderer, const AffineTransform& toWorld, const Rect& rect, Color3B color,
                     std::uint8_t opacity) const {
    if (!_white) {
        Image pixel;
        pixel.width = 1;
        pixel.height = 1;
        pixel.rgba = {255, 255, 255, 255};
        _white = Texture::create(std::move(pixel));
    }
    TexturedQuad quad;
    quad.texture = _white.get();
    quad.textureRect = Rect(0, 0, 1, 1);
    // The inner transform stretches the unit quad: for a 30 by 5 rectangle at (10, 20), its corner
    // (1, 1) lands on (40, 25).
    quad.quadToWorld = toWorld.concat(
        AffineTransform{rect.size.width, 0, 0, rect.size.height, rect.origin.x, rect.origin.y});
    quad.size = Size(1, 1);
    quad.color = color;
    quad.opacity = opacity;
    if (!quad.isEmpty() && rect.size.width > 0 && rect.size.height > 0) {
        renderer.drawTexturedQuad(quad);
    }
}

} // namespace eng
