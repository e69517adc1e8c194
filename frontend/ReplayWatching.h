#pragma once
// How the rank list's Watch button starts a replay: the app registers the watcher (app/AppDelegate.cpp),
// as it registers the run's exits. Until one is registered, watching logs one line and the rank list stays.

#include "data/Replay.h"

#include <functional>

namespace ReplayWatching {

using Watcher = std::function<void(Replay replay)>;

void setWatcher(Watcher watcher);
// Watches `replay`, which has passed ReplayFile's check.
void watch(Replay replay);

} // namespace ReplayWatching
