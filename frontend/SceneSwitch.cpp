/*
 * Hands the director a builder for the next scene instead of a finished one; a null result is
 * logged here and passed on unchanged.
 */
#include "frontend/SceneSwitch.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"

namespace SceneSwitch {

void runNext(const std::function<eng::Scene*()>& makeNext, const char* what) {
    eng::Director::getInstance()->replaceScene([&]() -> eng::Scene* {
        eng::Scene* next = makeNext();
        if (next == nullptr) {
            eng::logError("front end: the %s could not be made; the screen stays", what);
        }
        return next;
    });
}

} // namespace SceneSwitch
