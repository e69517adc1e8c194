/*
 * Holds the shared clock and random seed fixed, and the run's folders chosen, for as long as one
 * RunConditions lives. The constructor settles the seed, then the clock, then the data folder; the
 * destructor undoes all of it. The clock and the seed are shared through eng::Clock and
 * eng::Random, so with two such objects alive the first destroyed would unfix them for the other.
 */
#include "desktop/RunConditions.h"

#include "desktop/InstalledAssets.h"
#include "desktop/SharedScenario.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <cstdlib>
#include <filesystem>
#include <SDL.h>

namespace desktop {

namespace {

void fixClock(const RunnerOptions& options) {
    if (!options.headless && !options.date && !options.time) {
        return;
    }
    // A headless run without --date or --time plays on the shared scenario's day.
    std::tm moment = scenarioMoment();
    if (!options.headless) {
        // Only part of the moment given: the rest is today's.
        moment = eng::Clock::localTime();
    }
    if (options.date) {
        moment.tm_year = options.date->tm_year;
        moment.tm_mon = options.date->tm_mon;
        moment.tm_mday = options.date->tm_mday;
    }
    // Headless with only --time 08:30:00 keeps the scenario's day and replaces just the hour,
    // minute and second.
    if (options.time) {
        moment.tm_hour = options.time->tm_hour;
        moment.tm_min = options.time->tm_min;
        moment.tm_sec = options.time->tm_sec;
    }
    fixClockAt(moment);
}

std::string playerDataFolder() {
    char* folder = SDL_GetPrefPath("brelcove", "tavoline");
    if (folder == nullptr) {
        eng::logError("desktop: no folder for the saved data: %s", SDL_GetError());
        return {};
    }
    // Copied before the buffer goes back through SDL_free, as SDL requires for this path.
    std::string path = folder;
    SDL_free(folder);
    return path;
}

std::string makeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tavoline-headless-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so on success `pattern` itself is the path of the new
    // folder.
    if (::mkdtemp(pattern.data()) == nullptr) {
        eng::logError("desktop: cannot make a temporary data folder under %s",
                      std::filesystem::temp_directory_path().c_str());
        return {};
    }
    return pattern;
}

} // namespace

RunConditions::RunConditions(const RunnerOptions& options)
    : _assetsFolder(options.assetsDir.empty() ? defaultAssetsFolder() : options.assetsDir),
      _dataFolder(options.dataDir) {
    if (options.seed || options.headless) {
        eng::Random::fixSeed(options.seed.value_or(SCENARIO_SEED));
    }
    fixClock(options);
    if (!_dataFolder.empty()) {
        return;
    }
    if (options.headless) {
        _dataFolder = makeTemporaryFolder();
        // Set only for a folder made here: the destructor deletes recursively and must not touch a
        // --data-dir folder or the player's own.
        _dataFolderIsTemporary = !_dataFolder.empty();
    } else {
        _dataFolder = playerDataFolder();
    }
}

RunConditions::~RunConditions() {
    eng::Random::unfix();
    eng::Clock::unfix();
    if (_dataFolderIsTemporary) {
        // The error_code overload reports a failed removal instead of throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_dataFolder, ignored);
    }
}

} // namespace desktop
