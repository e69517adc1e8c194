/*
 * Matches one argument against a table of prefixes and stores the number behind the prefix in the
 * options field of that row.
 */
#include "desktop/DesktopHostOptions.h"

#include "engine/core/Log.h"

#include <charconv>
#include <string>

namespace platform {

namespace {

struct IntOption {
    std::string_view prefix;
    int DesktopHostOptions::*field;
};

// A further whole-number option needs a row here and an int field in DesktopHostOptions.
constexpr IntOption INT_OPTIONS[] = {
    {"--open-day=", &DesktopHostOptions::openDay},
    {"--package-type=", &DesktopHostOptions::packageType},
    {"--show-agreement=", &DesktopHostOptions::showAgreement},
};

} // namespace

bool parseHostOption(std::string_view argument, DesktopHostOptions& options) {
    for (const IntOption& option : INT_OPTIONS) {
        if (!argument.starts_with(option.prefix)) {
            continue;
        }
        std::string_view text = argument.substr(option.prefix.size());
        int value = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars stops at the first character that does not fit, so "12x" reads as 12 without
        // an error; the test of end rejects it.
        if (error != std::errc{} || end != text.data() + text.size() || text.empty()) {
            eng::logWarning("desktop host: option %s needs a whole number, got \"%s\"",
                            std::string(option.prefix).c_str(), std::string(text).c_str());
            // True says the argument was one of these options, not that its number was good.
            return true;
        }
        options.*option.field = value;
        return true;
    }
    return false;
}

} // namespace platform
