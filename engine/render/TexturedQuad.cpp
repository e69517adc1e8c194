#include "engine/render/TexturedQuad.h"

namespace eng {

AffineTransform TexturedQuad::regionToWorld() const {
    const Size region = textureRegion().size;
    const float width = size.width;
    const float height = size.height;
    // The picture into the quad: y turns up, and mirroring reflects it inside the quad.
    const AffineTransform pictureToQuad{
        flippedX ? -1.0f : 1.0f, 0, 0, flippedY ? 1.0f : -1.0f, flippedX ? width : 0.0f,
        flippedY ? 0.0f : height};
    // A sprite's region is nearly always shown at its own size: then region and picture are one, and
    // leaving out the identity gives the very same numbers.
    if (!rotated && region.width == width && region.height == height) {
        return quadToWorld.concat(pictureToQuad);
    }
    // (u, v): the picture as shown, from its top left, in quad units. A rotated region's x runs down the
    // picture from its top right corner and its y runs along the picture from the left.
    AffineTransform regionToPicture{width / region.width, 0, 0, height / region.height, 0, 0};
    if (rotated) {
        regionToPicture = {0, -height / region.width, width / region.height, 0, 0, height};
    }
    return quadToWorld.concat(pictureToQuad.concat(regionToPicture));
}

} // namespace eng
