#include "engine/core/Layer.h"

#include "engine/core/Director.h"

namespace eng {

Layer* Layer::create() { return createAndInit<Layer>(); }

bool Layer::init() {
    if (!Node::init()) {
        return false;
    }
    // A layer covers the visible area, anchored at its bottom left.
    setAnchorPoint({0, 0});
    setContentSize(Director::getInstance()->getVisibleSize());
    return true;
}

} // namespace eng
