#pragma once
// Finding a screen's own layer, for those who watch the game from outside it (the headless trace).

#include "engine/core/Scene.h"

// A screen that is a plain scene holding its layer: that layer, or null.
template <class Layer> Layer* layerOf(const eng::Scene& scene) {
    for (const eng::RefPtr<eng::Node>& child : scene.getChildren()) {
        if (auto* layer = dynamic_cast<Layer*>(child.get())) {
            return layer;
        }
    }
    return nullptr;
}
