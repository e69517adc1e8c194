#pragma once
// What the desktop host answers, set by the runner from its command line. The defaults are those of a host
// that has nothing to say: the promotion button shows from the start with its default picture, and the
// agreement button shows.

#include "desktop/UsageEntry.h"

#include <string>
#include <string_view>

namespace platform {

struct DesktopHostOptions {
    // Answer of "getOpenday": first date (yyyymmdd) on which the promotion button shows.
    int openDay = 0;
    // Answer of "getPkgType": 1 or 2 pick the promotion button's picture.
    int packageType = 0;
    // Answer of "IsShowCommAgent": 1 shows the agreement button.
    int showAgreement = 1;
};

// The host's options for --help, from the table they are parsed with.
desktop::UsageEntries hostOptionsUsage();

// Whether `name` ("--open-day") is one of the host's options.
bool isHostOption(std::string_view name);

// Applies the option `name` with its `value`: --open-day (0, or a date yyyymmdd), --package-type (1 or 2)
// or --show-agreement (0 or 1). Returns false when `name` is none of these; a value that is not one of
// those leaves the options as they were and says why in `error`.
bool parseHostOption(std::string_view name, std::string_view value, DesktopHostOptions& options,
                     std::string& error);

} // namespace platform
