/*
 * Stores the given screen type once the base layer has initialised, nothing more.
 */
#include "frontend/KeyBackLayer.h"

KeyBackLayer* KeyBackLayer::create(_UI_SCENE_TYPE type) { return eng::createAndInit<KeyBackLayer>(type); }

bool KeyBackLayer::init(_UI_SCENE_TYPE type) {
    if (!eng::Layer::init()) {
        return false;
    }
    setUISceneType(type);
    return true;
}
