#include "engine/core/Scene.h"

#include "engine/core/Director.h"

namespace eng {

Scene* Scene::create() { return createAndInit<Scene>(); }

bool Scene::init() {
    if (!Node::init()) {
        return false;
    }
    // A scene covers the visible area, anchored at its bottom left.
    setAnchorPoint({0, 0});
    setContentSize(Director::getInstance()->getVisibleSize());
    return true;
}

} // namespace eng
