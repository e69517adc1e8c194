/*
 * Sizes a layer to the visible area in init() and restarts settling only when touch goes from off
 * to on.
 */
#include "engine/core/Layer.h"

namespace eng {

Layer* Layer::create() { return createAndInit<Layer>(); }

bool Layer::init() {
    if (!Node::init()) {
        return false;
    }
    coverVisibleArea();
    return true;
}

void Layer::setTouchEnabled(bool enabled) {
    if (enabled && !_touchEnabled) {
        restartSettling();
    }
    _touchEnabled = enabled;
}

} // namespace eng
