/*
 * Keeps the clip that drawing backends apply, and supplies defaults that draw nothing. A push
 * saves the clip in force and narrows it, a pop puts the saved one back, and both then call
 * clipChanged().
 */
#include "engine/core/Renderer.h"

#include <algorithm>
#include <cassert>

namespace eng {

namespace {
std::uint64_t nextRendererId = 1;
}

Renderer::Renderer() : _id(nextRendererId++) {}

AffineTransform Renderer::beginFrame(const ScreenShape& shape) { return shape.designToWindow(); }

void Renderer::drawTexturedQuad(const TexturedQuad&) {}

void Renderer::pushClip(const Rect& pixels) {
    _outerClips.push_back(_clip);
    Rect clip = pixels;
    if (_clip) {
        const float minX = std::max(pixels.getMinX(), _clip->getMinX());
        const float minY = std::max(pixels.getMinY(), _clip->getMinY());
        const float maxX = std::min(pixels.getMaxX(), _clip->getMaxX());
        const float maxY = std::min(pixels.getMaxY(), _clip->getMaxY());
        // Clips spanning x 0 to 10 and 20 to 30 give minX 20 and maxX 10: the width becomes 0, not
        // -10.
        clip = Rect(minX, minY, std::max(0.0f, maxX - minX), std::max(0.0f, maxY - minY));
    }
    _clip = clip;
    clipChanged();
}

void Renderer::popClip() {
    assert(!_outerClips.empty() && "Renderer::popClip without a pushClip");
    _clip = _outerClips.back();
    _outerClips.pop_back();
    clipChanged();
}

} // namespace eng
