// Any bytes as the saved settings file, through the real loading path: the store salvages what it can,
// the saved data checks every value, and the game goes on. Then the round trip: what is saved loads back
// the same, without a word. Every load keeps its promises: no negative count, a best score that covers
// the list, a list in the format.

#include "data/ScoreList.h"
#include "data/SpriteData.h"
#include "engine/core/Log.h"
#include "engine/services/SettingsStore.h"
#include "tests/fuzz/FuzzDataFolder.h"
#include "tests/support/FixedDate.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>

namespace {

namespace fs = std::filesystem;

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Log lines at warning level and above since the last look.
int problems = 0;
void countProblems(eng::LogLevel level, const char*) { problems += level >= eng::LogLevel::Warning ? 1 : 0; }

struct Loaded {
    bool isFirstTime, endlessModel, backGroundMusic, sound;
    int gameTimes, coin, shellNumber, callBookNumber, resurgenceNumber, taskFinished, highScore;
    std::string scoreList, lastLoadDate;

    auto tied() const {
        return std::tie(isFirstTime, endlessModel, backGroundMusic, sound, gameTimes, coin, shellNumber,
                        callBookNumber, resurgenceNumber, taskFinished, highScore, scoreList, lastLoadDate);
    }
    bool operator==(const Loaded& other) const { return tied() == other.tied(); }
};

Loaded load(const fs::path& folder) {
    eng::SettingsStore::getInstance().open(folder.string());
    SpriteData& data = *SpriteData::sharedSpriteData();
    const Loaded loaded{data.getIsFirstTime(),  data.getEndlessModel(),   data.getBackGroundMusic(),
                        data.getSound(),        data.getGameTimes(),      data.getCoin(),
                        data.getShellNumber(),  data.getCallBookNumber(), data.getResurgenceNumber(),
                        data.getTaskFinished(), data.getHighScore(),      data.getScoreList(),
                        data.getLastLoadDate()};
    SpriteData::purge();
    eng::SettingsStore::getInstance().purge();
    return loaded;
}

void requireKept(const Loaded& loaded) {
    require(loaded.gameTimes >= 0 && loaded.coin >= 0 && loaded.shellNumber >= 0 &&
            loaded.callBookNumber >= 0 && loaded.resurgenceNumber >= 0 && loaded.taskFinished >= 0);
    require(loaded.highScore >= ScoreList::best(loaded.scoreList));
    std::string problem;
    ScoreList::sanitized(loaded.scoreList, problem);
    require(problem.empty());
}

using fuzzsupport::dataFolder;
using fuzzsupport::removeDataFolder;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::removeDataFolderAtExit();
    testsupport::fixLocalDate(2024, 6, 11);
    eng::setLogSink(&countProblems);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    removeDataFolder();
    fs::create_directories(dataFolder());
    std::ofstream(dataFolder() / eng::SettingsStore::FILE_NAME, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    const Loaded first = load(dataFolder());
    requireKept(first);
    problems = 0;
    const Loaded second = load(dataFolder());
    require(second == first);
    require(problems == 0);
    return 0;
}
