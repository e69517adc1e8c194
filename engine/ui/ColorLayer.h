#pragma once
// A layer filled with one colour: covers the visible area unless given another size. The colour's alpha
// becomes the layer's opacity.

#include "engine/core/Layer.h"
#include "engine/ui/SolidFill.h"

namespace eng {

class ColorLayer : public Layer {
public:
    static ColorLayer* create(const Color4B& color);
    bool init(const Color4B& color);

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

    ColorLayer() = default;

protected:
    // The plain init() would leave a half-made object: callers outside see only init(...) above.
    using Layer::init;
    ~ColorLayer() override = default;

private:
    SolidFill _fill;
};

} // namespace eng
