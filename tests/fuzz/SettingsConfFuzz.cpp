// Any text as the data folder's shared settings.conf: the game's reader keeps what it can, and the
// window's rewrite of the file keeps every setting that is not the window's exactly as the reader saw it,
// puts its own place back readable without a word, and changes nothing when made twice.

#include "desktop/WindowPlacement.h"
#include "engine/core/Log.h"
#include "engine/services/FolderSettings.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

int problems = 0;
void countProblems(eng::LogLevel level, const char*) { problems += level >= eng::LogLevel::Warning ? 1 : 0; }

bool isWindowSetting(const std::string& name) { return name.starts_with("window."); }

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::setLogSink(&countProblems);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    eng::FolderSettings before;
    before.read(text, "settings.conf");

    desktop::WindowPlacement placement;
    placement.width = 1024;
    placement.height = 600;
    placement.x = -20;
    placement.y = 40;
    placement.fullScreen = true;
    const std::string rewritten = desktop::withWindowPlacement(text, placement);
    require(desktop::withWindowPlacement(rewritten, placement) == rewritten);

    eng::FolderSettings after;
    after.read(rewritten, "settings.conf");
    for (const std::string& name : before.getNames()) {
        if (!isWindowSetting(name)) {
            require(after.getEvery(name) == before.getEvery(name));
        }
    }
    for (const std::string& name : after.getNames()) {
        require(isWindowSetting(name) || !before.getEvery(name).empty());
    }
    problems = 0;
    require(desktop::parseWindowPlacement(rewritten, "settings.conf") == placement);
    require(problems == 0);
    return 0;
}
