// A valid save, as the game writes it, with the value of one of its keys replaced by any bytes: the game
// loads it through the real path, and every other key reads as it was saved, unless a log line names
// that key (a value the damage wrote under another key's name is not taken silently). What is saved then
// loads back the same, without a word.

#include "data/SpriteData.h"
#include "engine/core/Log.h"
#include "engine/services/SettingsStore.h"
#include "tests/fuzz/FuzzDataFolder.h"
#include "tests/support/FixedDate.h"
#include "tests/support/SavedValues.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testsupport::SavedValues;

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

std::vector<std::string> problemLines;
void keepProblems(eng::LogLevel level, const char* line) {
    if (level >= eng::LogLevel::Warning) {
        problemLines.emplace_back(line);
    }
}
bool named(const std::string& key) {
    for (const std::string& line : problemLines) {
        if (line.find("\"" + key + "\"") != std::string::npos) {
            return true;
        }
    }
    return false;
}

using fuzzsupport::dataFolder;
using fuzzsupport::removeDataFolder;

SavedValues load() {
    eng::SettingsStore::getInstance().open(dataFolder().string());
    const SavedValues loaded = SavedValues::of(*SpriteData::sharedSpriteData());
    SpriteData::purge();
    eng::SettingsStore::getInstance().purge();
    return loaded;
}

SavedValues saved() { return SavedValues::afterAFewRuns(); }

// Each key with a test of whether it reads as saved.
struct Key {
    const char* name;
    std::function<bool(const SavedValues& loaded, const SavedValues& saved)> kept;
};
#define KEY(field, key)                                                                                      \
    {                                                                                                        \
        key, [](const SavedValues& l, const SavedValues& s) { return l.field == s.field; }                   \
    }
const std::vector<Key> KEYS = {
    KEY(isFirstTime, "isFirstTime"),
    KEY(gameTimes, "gameTimes"),
    KEY(endlessModel, "endlessModel"),
    KEY(coin, "coin"),
    KEY(shellNumber, "shellNumber"),
    KEY(callBookNumber, "callBookNumber"),
    KEY(resurgenceNumber, "resurgenceNumber"),
    KEY(taskFinished, "taskFinished"),
    KEY(highScore, "highScore"),
    KEY(scoreList, "scoreList"),
    KEY(lastLoadDate, "lastLoadDate"),
    KEY(backGroundMusic, "backGroundMusic"),
    KEY(sound, "sound"),
};
#undef KEY

// The file as the game writes it, one entry a line; taken once.
const std::string& validSave() {
    static const std::string file = [] {
        removeDataFolder();
        fs::create_directories(dataFolder());
        eng::SettingsStore::getInstance().open(dataFolder().string());
        saved().storeIn(*SpriteData::sharedSpriteData());
        SpriteData::purge();
        eng::SettingsStore::getInstance().purge();
        std::ifstream in(dataFolder() / eng::SettingsStore::FILE_NAME, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    return file;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::removeDataFolderAtExit();
    testsupport::fixLocalDate(2024, 6, 11);
    eng::setLogSink(&keepProblems);
    validSave();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    // The first byte picks the key (the counts' check among them), the rest replaces its value.
    std::vector<std::string> names;
    for (const Key& key : KEYS) {
        names.emplace_back(key.name);
    }
    names.emplace_back("countsCheck");
    const std::string& damagedKey = names[data[0] % names.size()];
    std::string file = validSave();
    const std::size_t entry = file.find("\"" + damagedKey + "\": ");
    require(entry != std::string::npos);
    const std::size_t valueStart = entry + damagedKey.size() + 4;
    std::size_t valueEnd = file.find('\n', valueStart);
    if (file[valueEnd - 1] == ',') {
        --valueEnd;
    }
    file.replace(valueStart, valueEnd - valueStart, reinterpret_cast<const char*>(data + 1), size - 1);

    removeDataFolder();
    fs::create_directories(dataFolder());
    std::ofstream(dataFolder() / eng::SettingsStore::FILE_NAME, std::ios::binary) << file;
    problemLines.clear();
    const SavedValues first = load();
    const SavedValues good = saved();
    for (const Key& key : KEYS) {
        require(key.name == damagedKey || key.kept(first, good) || named(key.name));
    }

    problemLines.clear();
    require(load() == first);
    require(problemLines.empty());
    return 0;
}
