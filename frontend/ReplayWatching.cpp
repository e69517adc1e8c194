/*
 * Keeps one watcher for the whole program and moves each replay into it.
 */
#include "frontend/ReplayWatching.h"

#include "engine/core/Log.h"

namespace ReplayWatching {

namespace {
Watcher& watcher() {
    static Watcher registered;
    return registered;
}
} // namespace

// A later call replaces the watcher; an empty function unregisters it.
void setWatcher(Watcher made) { watcher() = std::move(made); }

void watch(Replay replay) {
    if (!watcher()) {
        eng::logWarning("rank list: nothing plays replays here; the rank list stays");
        return;
    }
    watcher()(std::move(replay));
}

} // namespace ReplayWatching
