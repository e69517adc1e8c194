#pragma once
// What the scene graph draws through. The director brackets every frame with beginFrame()/endFrame()
// and visits the running scene with the root transform from design units to output pixels.

#include "engine/render/TexturedQuad.h"

#include <cstdint>

namespace eng {

class Renderer {
public:
    Renderer();
    virtual ~Renderer() = default;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    virtual void beginFrame() = 0;
    virtual void endFrame() = 0;
    // Draws one picture; a renderer that shows nothing (headless runs) keeps this default, which ignores it.
    virtual void drawTexturedQuad(const TexturedQuad& quad);

    // Unique in the process, never reused: tells apart the textures' handles of different renderers.
    std::uint64_t getId() const { return _id; }

private:
    std::uint64_t _id;
};

} // namespace eng
