#pragma once
// The game in a resizable desktop window: mouse and touch screens as touches, keys and game controllers
// as the host's pad keys, a fixed-step loop paced to the display.

#include "desktop/RunnerOptions.h"

namespace desktop {

// The process's exit status: 0 when the game ran and left cleanly.
int runInWindow(const RunnerOptions& options);

} // namespace desktop
