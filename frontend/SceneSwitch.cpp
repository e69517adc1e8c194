/*
 * Gives the Director a builder rather than a finished scene, so the Director decides whether the
 * next screen is built at all. Both public functions share one path and differ only in what stands
 * in for a screen that could not be made.
 */
#include "frontend/SceneSwitch.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "frontend/CoverScene.h"

namespace SceneSwitch {

namespace {

void replaceRunningScene(const std::function<eng::Scene*()>& makeNext, const char* what, bool orCover) {
    eng::Director::getInstance()->replaceScene([&]() -> eng::Scene* {
        if (eng::Scene* next = makeNext()) {
            return next;
        }
        eng::logError("front end: the %s could not be made; %s", what,
                      orCover ? "back to the cover" : "the screen stays");
        // Null tells the Director there is nothing to switch to.
        return orCover ? CoverScene::create() : nullptr;
    });
}

} // namespace

void runNext(const std::function<eng::Scene*()>& makeNext, const char* what) {
    replaceRunningScene(makeNext, what, false);
}

void runNextOrCover(const std::function<eng::Scene*()>& makeNext, const char* what) {
    replaceRunningScene(makeNext, what, true);
}

} // namespace SceneSwitch
