/*
 * Draws an optional colour fill over the panel's whole content box, and nothing when no colour is
 * set.
 */
#include "engine/ui/widgets/Layout.h"

namespace eng::ui {

Layout* Layout::create() { return createAndInit<Layout>(); }

bool Layout::init() {
    if (!Widget::init()) {
        return false;
    }
    setAnchorPoint({0, 0});
    return true;
}

void Layout::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!_background) {
        return;
    }
    const Size& size = getContentSize();
    // The panel's own opacity scales the fill's alpha.
    const auto alpha = static_cast<std::uint8_t>(_background->a * getOpacity() / 255);
    // A colour alpha of 200 at opacity 128 gives 25600 / 255, cut down to 100.
    _fill.draw(renderer, nodeToWorld, Rect(0, 0, size.width, size.height),
               {_background->r, _background->g, _background->b}, alpha);
}

} // namespace eng::ui
