#pragma once
// A renderer that keeps the quads it is handed, for tests of what nodes draw.

#include "engine/core/Renderer.h"
#include "engine/render/TexturedQuad.h"

#include <optional>
#include <vector>

namespace eng::test {

class RecordingRenderer : public Renderer {
public:
    void drawTexturedQuad(const TexturedQuad& quad) override {
        quads.push_back(quad);
        clips.push_back(getClip());
    }

    std::vector<TexturedQuad> quads;
    // The clip in force as each quad came.
    std::vector<std::optional<Rect>> clips;
};

} // namespace eng::test
