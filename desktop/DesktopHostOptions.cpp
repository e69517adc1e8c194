#include "desktop/DesktopHostOptions.h"

#include "engine/core/Log.h"

#include <charconv>
#include <string>

namespace platform {

namespace {

struct IntOption {
    std::string_view prefix;
    int DesktopHostOptions::*field;
    std::string_view meaning;
};

constexpr IntOption INT_OPTIONS[] = {
    {"--open-day=", &DesktopHostOptions::openDay,
     "the first date (yyyymmdd) on which the promotion button shows (default 0: from the start)"},
    {"--package-type=", &DesktopHostOptions::packageType,
     "the promotion button's picture: 1 or 2 (default 0)"},
    {"--show-agreement=", &DesktopHostOptions::showAgreement, "1 (the default): the agreement button shows"},
};

} // namespace

desktop::UsageEntries hostOptionsUsage() {
    desktop::UsageEntries entries;
    for (const IntOption& option : INT_OPTIONS) {
        entries.push_back({std::string(option.prefix) + "N", std::string(option.meaning)});
    }
    return entries;
}

bool parseHostOption(std::string_view argument, DesktopHostOptions& options) {
    for (const IntOption& option : INT_OPTIONS) {
        if (!argument.starts_with(option.prefix)) {
            continue;
        }
        std::string_view text = argument.substr(option.prefix.size());
        int value = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc{} || end != text.data() + text.size() || text.empty()) {
            eng::logWarning("desktop host: option %s needs a whole number, got \"%s\"",
                            std::string(option.prefix).c_str(), std::string(text).c_str());
            return true;
        }
        options.*option.field = value;
        return true;
    }
    return false;
}

} // namespace platform
