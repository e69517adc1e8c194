#include "frontend/SceneSwitch.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"

namespace SceneSwitch {

void runNext(eng::Scene* next, const char* what) {
    if (next == nullptr) {
        eng::logError("front end: the %s could not be made; the screen stays", what);
        return;
    }
    eng::Director::getInstance()->replaceScene(next);
}

} // namespace SceneSwitch
