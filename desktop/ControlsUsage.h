#pragma once
// The window's keys and a pad's buttons for --help, from the tables the window's events map them with
// (desktop/PlayerControls.h, desktop/PlayerControls.h): one line for each thing they do.

#include "desktop/UsageEntry.h"

namespace desktop {

UsageEntries controlsUsage();

} // namespace desktop
