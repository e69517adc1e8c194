#pragma once
// A renderer that keeps the quads it is handed, for tests of what nodes draw.

#include "engine/core/Renderer.h"
#include "engine/render/TexturedQuad.h"

#include <vector>

namespace eng::test {

class RecordingRenderer : public Renderer {
public:
    void drawTexturedQuad(const TexturedQuad& quad) override { quads.push_back(quad); }

    std::vector<TexturedQuad> quads;
};

} // namespace eng::test
