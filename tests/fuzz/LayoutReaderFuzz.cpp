// Any text as a UI description file: the reader builds a widget tree or refuses with its one line, and
// never crashes, overflows or leaks. The tree it builds is walked whole.

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/ui/widgets/LayoutReader.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {
std::size_t countWidgets(const eng::Node& node) {
    std::size_t count = 1;
    for (const auto& child : node.getChildren()) {
        count += countWidgets(*child);
    }
    return count;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::setLogLevel(eng::LogLevel::Silent);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (eng::ui::Widget* root = eng::ui::LayoutReader::build(text, "fuzz.json")) {
        countWidgets(*root);
        eng::ui::findWidgetByTag(root, 902);
    }
    eng::AutoreleasePool::drain();
    return 0;
}
