#pragma once
// The shop's back-key layer: it names the screen it sits on and handles no input, so the back key does
// nothing on the shop (only the cover answers it).

#include "engine/core/Layer.h"

// The front-end screens a KeyBackLayer can sit on; the shop is the one in use.
enum _UI_SCENE_TYPE {
    UI_SCENE_SHOP = 2,
};

class KeyBackLayer : public eng::Layer {
public:
    static KeyBackLayer* create(_UI_SCENE_TYPE type);
    bool init(_UI_SCENE_TYPE type);

    virtual _UI_SCENE_TYPE getUISceneType() { return UISceneType; }
    virtual void setUISceneType(_UI_SCENE_TYPE type) { UISceneType = type; }

protected:
    // The plain init() would leave a half-made object: callers outside see only init(...) above.
    using eng::Layer::init;
    ~KeyBackLayer() override = default;

private:
    _UI_SCENE_TYPE UISceneType = UI_SCENE_SHOP;
};
