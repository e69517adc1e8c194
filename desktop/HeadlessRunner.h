#pragma once
// The headless mode: no window and no audio device, frames as fast as they go, driven by an input script,
// with a per-frame trace and screenshots drawn by SDL's software renderer into an offscreen surface.

#include "desktop/RunnerOptions.h"

namespace desktop {

// The process's exit status: 0 when every frame ran and every file was written.
int runHeadless(const RunnerOptions& options);

} // namespace desktop
