#pragma once
// What the scene graph draws through. The director brackets every frame with beginFrame()/endFrame()
// and visits the running scene with the root transform from design units to output pixels.

namespace eng {

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void beginFrame() = 0;
    virtual void endFrame() = 0;
};

} // namespace eng
