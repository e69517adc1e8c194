/*
 * Builds an autoreleased scene, sized only once the base node has initialised.
 */
#include "engine/core/Scene.h"

namespace eng {

Scene* Scene::create() { return createAndInit<Scene>(); }

bool Scene::init() {
    if (!Node::init()) {
        return false;
    }
    coverVisibleArea();
    return true;
}

} // namespace eng
