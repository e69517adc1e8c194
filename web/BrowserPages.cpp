#include "web/BrowserPages.h"

#include "engine/core/Log.h"
#include "web/HostPageAddress.h"

#include <emscripten.h>

namespace web {

namespace {

// clang-format off
EM_JS(void, openInNewTab, (const char* address), {
    const url = UTF8ToString(address);
    const tab = window.open(url, '_blank');
    if (tab) {
        tab.opener = null;
    } else if (Module.onPageBlocked) {
        Module.onPageBlocked(url);
    }
});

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

platform::PageViewer browserPageViewer() {
    return [](platform::HostPage page, const std::string& argument) {
        const std::string address = hostPageAddress(page, argument);
        eng::logDebug("web host: opening %s", address.c_str());
        openInNewTab(address.c_str());
    };
}

void showGameLeft() { tellPageGameLeft(); }

void showFirstFrame() { tellPageFirstFrame(); }

} // namespace web
