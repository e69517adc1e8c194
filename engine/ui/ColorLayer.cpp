/*
 * Splits the colour into the node's own colour and opacity at init and reads both back at each
 * draw, so later changes to either show in the fill.
 */
#include "engine/ui/ColorLayer.h"

namespace eng {

ColorLayer* ColorLayer::create(const Color4B& color) { return createAndInit<ColorLayer>(color); }

bool ColorLayer::init(const Color4B& color) {
    if (!Layer::init()) {
        return false;
    }
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

void ColorLayer::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const Size& size = getContentSize();
    _fill.draw(renderer, nodeToWorld, Rect(0, 0, size.width, size.height), getColor(), getOpacity());
}

} // namespace eng
