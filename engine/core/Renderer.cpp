#include "engine/core/Renderer.h"

namespace eng {

namespace {
std::uint64_t nextRendererId = 1;
}

Renderer::Renderer() : _id(nextRendererId++) {}

AffineTransform Renderer::beginFrame(const ScreenShape& shape) { return shape.designToWindow(); }

void Renderer::drawTexturedQuad(const TexturedQuad&) {}

} // namespace eng
