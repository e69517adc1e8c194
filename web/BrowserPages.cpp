#include "web/BrowserPages.h"

#include <emscripten.h>

namespace web {

namespace {

// clang-format off
EM_JS(void, tellPageGameLeft, (), {
    if (Module.onGameLeft) {
        Module.onGameLeft();
    }
});
// clang-format on

} // namespace

void showGameLeft() { tellPageGameLeft(); }

} // namespace web
