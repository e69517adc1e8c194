// Any text as a sheet's property list: the reader gives a layout or says what is wrong, never crashes.
// A layout it gives holds only frames a sprite can show: finite numbers, no negative place or size.

#include "engine/render/AtlasPlist.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<eng::AtlasLayout> layout = eng::AtlasPlist::parse(xml, error);
    if (!layout && error.empty()) {
        std::abort(); // a refusal always says why
    }
    if (layout) {
        for (const eng::AtlasFrameLayout& frame : layout->frames) {
            const float numbers[] = {frame.rect.origin.x,      frame.rect.origin.y,
                                     frame.rect.size.width,    frame.rect.size.height,
                                     frame.originalSize.width, frame.originalSize.height};
            for (float number : numbers) {
                if (!std::isfinite(number) || number < 0) {
                    std::abort();
                }
            }
            if (!std::isfinite(frame.offset.x) || !std::isfinite(frame.offset.y)) {
                std::abort();
            }
        }
    }
    return 0;
}
