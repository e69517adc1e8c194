#pragma once
// The one line that refuses an option's value, the same for the runner's options and the host's.

#include <string>
#include <string_view>

namespace desktop {

// "--frames: bad value "abc" (expected a whole number of frames)".
inline std::string badValue(std::string_view option, std::string_view value, std::string_view expected) {
    return std::string(option) + ": bad value \"" + std::string(value) + "\" (expected " +
           std::string(expected) + ")";
}

} // namespace desktop
