/*
 * Creates scenes and layers that share one sizing step: anchored at the bottom left, as large as
 * the director's visible size when init() runs.
 */
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"

namespace eng {

namespace {
void coverVisibleArea(Node& node) {
    node.setAnchorPoint({0, 0});
    node.setContentSize(Director::getInstance()->getVisibleSize());
}
} // namespace

Scene* Scene::create() { return createAndInit<Scene>(); }

bool Scene::init() {
    // On false, createAndInit() releases the object and create() returns null.
    if (!Node::init()) {
        return false;
    }
    coverVisibleArea(*this);
    return true;
}

Layer* Layer::create() { return createAndInit<Layer>(); }

bool Layer::init() {
    if (!Node::init()) {
        return false;
    }
    coverVisibleArea(*this);
    return true;
}

} // namespace eng
