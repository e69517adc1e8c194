#include "desktop/RunConditions.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <cstdlib>
#include <filesystem>
#include <SDL.h>

namespace desktop {

namespace {

constexpr std::uint32_t HEADLESS_SEED = 1;

// 2024-01-01 12:00:00: a headless run without --date or --time always plays on the same day.
std::tm headlessDefaultMoment() {
    std::tm moment{};
    moment.tm_year = 2024 - 1900;
    moment.tm_mon = 0;
    moment.tm_mday = 1;
    moment.tm_hour = 12;
    return moment;
}

void fixClock(const RunnerOptions& options) {
    if (!options.headless && !options.date && !options.time) {
        return;
    }
    std::tm moment = headlessDefaultMoment();
    if (!options.headless) {
        // Only part of the moment given: the rest is today's.
        moment = eng::Clock::localTime();
    }
    if (options.date) {
        moment.tm_year = options.date->tm_year;
        moment.tm_mon = options.date->tm_mon;
        moment.tm_mday = options.date->tm_mday;
    }
    if (options.time) {
        moment.tm_hour = options.time->tm_hour;
        moment.tm_min = options.time->tm_min;
        moment.tm_sec = options.time->tm_sec;
    }
    moment.tm_isdst = 0;
    // The fixed moment reads the same in every time zone: local date and seconds both come from it.
    std::tm forSeconds = moment;
    eng::Clock::fix(static_cast<std::int64_t>(timegm(&forSeconds)));
    eng::Clock::fixLocal(forSeconds);
}

std::string playerDataFolder() {
    char* folder = SDL_GetPrefPath("brelcove", "tavoline");
    if (folder == nullptr) {
        eng::logError("desktop: no folder for the saved data: %s", SDL_GetError());
        return {};
    }
    std::string path = folder;
    SDL_free(folder);
    return path;
}

std::string makeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tavoline-headless-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        eng::logError("desktop: cannot make a temporary data folder under %s",
                      std::filesystem::temp_directory_path().c_str());
        return {};
    }
    return pattern;
}

} // namespace

RunConditions::RunConditions(const RunnerOptions& options)
    : _assetsFolder(options.assetsDir.empty() ? TAVOLINE_BAKED_ASSETS_DIR : options.assetsDir),
      _dataFolder(options.dataDir) {
    if (options.seed || options.headless) {
        eng::Random::fixSeed(options.seed.value_or(HEADLESS_SEED));
    }
    fixClock(options);
    if (!_dataFolder.empty()) {
        return;
    }
    if (options.headless) {
        _dataFolder = makeTemporaryFolder();
        _dataFolderIsTemporary = !_dataFolder.empty();
    } else {
        _dataFolder = playerDataFolder();
    }
}

RunConditions::~RunConditions() {
    eng::Random::unfix();
    eng::Clock::unfix();
    if (_dataFolderIsTemporary) {
        std::error_code ignored;
        std::filesystem::remove_all(_dataFolder, ignored);
    }
}

} // namespace desktop
