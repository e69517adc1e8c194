// Any text as a headless input script: the reader keeps the lines it understands, in frame order, and
// skips the others with a line each; it never crashes.

#include "desktop/InputScript.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::setLogLevel(eng::LogLevel::Silent);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<desktop::ScriptedEvent> events = desktop::parseInputScript(text, "fuzz.txt");
    const bool inOrder = std::is_sorted(events.begin(), events.end(),
                                        [](const auto& a, const auto& b) { return a.frame < b.frame; });
    const bool fromFrameOne =
        std::all_of(events.begin(), events.end(), [](const auto& e) { return e.frame >= 1; });
    if (!inOrder || !fromFrameOne) {
        std::abort();
    }
    return 0;
}
