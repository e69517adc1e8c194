/*
 * Passes the game's leaving and its first frame to callbacks the page may set on Module; an unset
 * one is skipped.
 */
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

EM_JS(void, tellPageFirstFrame, (), {
    if (Module.onFirstFrame) {
        Module.onFirstFrame();
    }
});
// clang-format on

} // namespace

void showGameLeft() { tellPageGameLeft(); }

void showFirstFrame() { tellPageFirstFrame(); }

} // namespace web
