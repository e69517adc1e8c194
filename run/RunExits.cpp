/*
 * Holds one maker for each screen a run can be left for, and gives the director a call-back that
 * builds the screen from it. An unregistered maker and a maker that returns null are treated
 * alike: one warning is logged and the director gets null.
 */
#include "run/RunExits.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"

namespace {
// A static inside the function exists from its first use, so a maker can be registered at any
// time, even during static start-up.
RunExits::SceneMaker& coverMaker() {
    static RunExits::SceneMaker maker;
    return maker;
}

RunExits::SceneMaker& shopMaker() {
    static RunExits::SceneMaker maker;
    return maker;
}

// The screen is built only when no other screen was asked for in this frame.
void replaceWith(const RunExits::SceneMaker& maker, const char* screen) {
    eng::Director::getInstance()->replaceScene([&]() -> eng::Scene* {
        eng::Scene* next = maker ? maker() : nullptr;
        if (!next) {
            eng::logWarning("RunExits: no %s screen to go to", screen);
        }
        return next;
    });
}
} // namespace

void RunExits::setCoverMaker(SceneMaker maker) { coverMaker() = std::move(maker); }

void RunExits::setShopMaker(SceneMaker maker) { shopMaker() = std::move(maker); }

void RunExits::goToCover() { replaceWith(coverMaker(), "cover"); }

void RunExits::goToShop() { replaceWith(shopMaker(), "shop"); }
