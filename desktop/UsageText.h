#pragma once
// The two columns of --help: what is typed, then what it does, wrapped to fit a terminal.

#include "desktop/UsageEntry.h"

#include <string>

namespace desktop {

// The entries under a heading: each meaning from the same column, on the entry's own line when its left
// side fits before it, else on the next.
std::string formatUsage(const std::string& heading, const UsageEntries& entries);

} // namespace desktop
