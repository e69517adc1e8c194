/*
 * Turns a replay file into a Replay checked against the current run identity, and derives the
 * surface it plays on; a failure in loading or in reading is logged and comes back as an empty
 * optional.
 */
#include "desktop/ReplayRun.h"

#include "data/ReplayFile.h"
#include "data/RunIdentity.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"

#include <cmath>

namespace desktop {

std::optional<Replay> loadReplay(const std::string& file, const std::string& assetsFolder) {
    std::string why;
    const std::optional<std::string> bytes = ReplayFile::load(file, why);
    if (!bytes) {
        eng::logError("replay %s: %s", file.c_str(), why.c_str());
        return std::nullopt;
    }
    // The run identity takes the assets' digest from the assets the replay will play on.
    eng::FileUtils::setAssetsRoot(assetsFolder);
    // Must follow setAssetsRoot and come before RunIdentity::current(), whose result the reading
    // is checked against.
    RunIdentity::readAssetsDigest();
    ReplayReading reading = ReplayFile::read(*bytes, RunIdentity::current());
    if (!reading.replay) {
        eng::logError("replay %s: %s", file.c_str(), reading.why.c_str());
    }
    return std::move(reading.replay);
}

SurfaceSize replaySurface(const Replay& replay) {
    // Rounds to the nearest pixel: a width of 959.6 gives 960, where a bare cast would give 959.
    return {static_cast<int>(std::lround(replay.start.visible.width)),
            static_cast<int>(std::lround(replay.start.visible.height))};
}

} // namespace desktop
