/*
 * Hands out renderer ids from 1, leaving 0 for textures without a handle, and ignores quads by
 * default.
 */
#include "engine/render/Renderer.h"

namespace eng {

namespace {
std::uint64_t nextRendererId = 1;
}

Renderer::Renderer() : _id(nextRendererId++) {}

AffineTransform Renderer::beginFrame(const Size& framePixels, float pixelsPerUnit) {
    return {pixelsPerUnit, 0, 0, -pixelsPerUnit, 0, framePixels.height};
}

void Renderer::drawTexturedQuad(const TexturedQuad&) {}

} // namespace eng
