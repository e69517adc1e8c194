#pragma once
// The screens a player leaves a run for from its dialogs: the cover and the shop. The front end registers
// how each is built; the dialogs ask their session to go there (RunSession::goToCover, goToShop). Until a
// screen is registered, asking for it logs one line and the run's scene stays.

#include "engine/core/Scene.h"

#include <functional>

class RunExits {
public:
    using SceneMaker = std::function<eng::Scene*()>;

    static void setCoverMaker(SceneMaker maker);
    static void setShopMaker(SceneMaker maker);

    // Replace the running scene with a new cover or a new shop.
    static void goToCover();
    static void goToShop();
};
