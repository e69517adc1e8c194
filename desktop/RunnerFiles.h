#pragma once
// What the command line names on disk, checked before anything plays: the assets folder must be a
// readable folder holding the game's files, the input script must be a file, every output (trace, event
// log, input record, timings, screenshots) must take bytes in a file no other option names (an input, the
// script or the replay, included), and the data folder must take a file. A run that could not read its
// assets or write what it was asked for would otherwise play on (a black screen) and leave nothing behind.

#include "desktop/RunnerOptions.h"

#include <string>

namespace desktop {

// Empty when every file and folder the options name can be used; else one line naming the option, the
// path and why.
std::string checkRunnerFiles(const RunnerOptions& options);

} // namespace desktop
