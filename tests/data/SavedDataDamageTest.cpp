// Damaged saved files through the real loading path (settings folder, store, SpriteData): what each leaves
// behind. A value in doubt costs that key alone, logs one line naming it, and the file as it was is kept
// beside the new one, so nothing is lost without a copy.

#include "data/EncrytionUtil.h"
#include "data/ScoreList.h"
#include "data/SpriteData.h"
#include "engine/services/SettingsStore.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SavedDataTest.h"
#include "tests/support/SavedValues.h"
#include "tests/support/TemporaryFolder.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;
using testsupport::LogCapture;
using testsupport::SavedValues;
using testsupport::TemporaryFolder;

// A player who has seen a few runs: every value differs from its default.
SavedValues goodValues() {
    SavedValues values;
    values.isFirstTime = false;
    values.gameTimes = 7;
    values.endlessModel = true;
    values.coin = 123456;
    values.shellNumber = 3;
    values.callBookNumber = 2;
    values.resurgenceNumber = 1;
    values.taskFinished = 4;
    // Equal to the best entry of scoreList, whose entries rise from 100 to 820. Both matter: a
    // high score below the list's best, or a list out of order, counts as damage on loading, so
    // the undamaged parts would add log lines of their own.
    values.highScore = 820;
    values.scoreList = "100_2024_06_01,820_2024_06_10";
    values.lastLoadDate = "2024_06_10";
    values.backGroundMusic = true;
    values.sound = true;
    return values;
}

// Goes through the setters and flushes last, so that the file holds the whole set before the
// caller drops the object and reads it.
void storeValues(SpriteData& data, const SavedValues& values) {
    data.setIsFirstTime(values.isFirstTime);
    data.setGameTimes(values.gameTimes);
    data.setEndlessModel(values.endlessModel);
    data.setCoin(values.coin);
    data.setShellNumber(values.shellNumber);
    data.setCallBookNumber(values.callBookNumber);
    data.setResurgenceNumber(values.resurgenceNumber);
    data.setTaskFinished(values.taskFinished);
    data.setHighScore(values.highScore);
    data.setScoreList(values.scoreList);
    data.setLastLoadDate(values.lastLoadDate);
    data.setBackGroundMusic(values.backGroundMusic);
    data.setSound(values.sound);
    data.flush();
}

class SavedDataDamageTest : public testsupport::SavedDataTest {
protected:
    void SetUp() override {
        SavedDataTest::SetUp();
        // The good file, as the game writes it.
        store().open(_source.path());
        // The store must be open first, since the shared SpriteData works on the folder opened
        // there. Both are then purged, so that no case starts with these values still in memory.
        storeValues(*SpriteData::sharedSpriteData(), goodValues());
        SpriteData::purge();
        store().purge();
        _goodFile = _source.read(eng::SettingsStore::FILE_NAME);
    }

    // An app start on a folder holding `file` (and `folderSettings` as settings.conf when not empty).
    static SavedValues startOn(const TemporaryFolder& folder, const std::string& file,
                               const std::string& folderSettings = "") {
        folder.write(eng::SettingsStore::FILE_NAME, file);
        if (!folderSettings.empty()) {
            folder.write(eng::SettingsStore::FOLDER_SETTINGS_NAME, folderSettings);
        }
        return restart(folder);
    }
    // Imitates a new process: once the old object is purged, sharedSpriteData() has to load again
    // from the folder just opened. Without the purge the comparison would see values held in
    // memory, not what the file gives.
    static SavedValues restart(const TemporaryFolder& folder) {
        SpriteData::purge();
        store().open(folder.path());
        return SavedValues::of(*SpriteData::sharedSpriteData());
    }

    // Kept copies are numbered from 1, so a test that finds no number 2 knows that nothing was set
    // aside a second time.
    static std::string brokenCopy(int number) {
        return std::string(eng::SettingsStore::FILE_NAME) + ".broken-" + std::to_string(number);
    }

    TemporaryFolder _source;
    std::string _goodFile;
};

// One row of the damage table: file turns the parsed good file into the bytes to load, leaves
// edits a copy of the good values into the expected ones, and the remaining fields say which log
// lines to expect and under which settings to start.
struct Damage {
    std::string name;
    // The damaged file, made from the good one.
    std::function<std::string(json)> file;
    // How what loads differs from the good values.
    std::function<void(SavedValues&)> leaves;
    // The keys named by the log lines, one line each.
    std::vector<std::string> keysNamed;
    // Lines about the file as a whole.
    std::size_t fileLines = 0;
    std::string folderSettings = "";
};

// The lambda takes its json by value, so changing it leaves the caller's file alone, and it
// captures key and value by copy because it runs after this call has returned.
std::function<std::string(json)> with(const std::string& key, json value) {
    return [key, value](json file) {
        file[key] = value;
        return file.dump();
    };
}
std::function<std::string(json)> without(const std::string& key) {
    return [key](json file) {
        file.erase(key);
        return file.dump();
    };
}
// Ignores the good file. Taking a std::string rather than a C string lets the bytes contain NULs,
// as the row of 64 zero bytes needs.
std::function<std::string(json)> text(std::string bytes) {
    return [bytes](const json&) { return bytes; };
}
std::string unchanged(const json& file) { return file.dump(); }
// Uses the key in force at the time of the call. The damage table is built before its first row is
// started, so a row's own scrambleKey has no effect on these values.
std::string scrambled(const std::string& plain) { return EncrytionUtil::encryt(plain, EncrytionUtil::key); }

// Scores rise from first to last, the order a stored list must have: listOf(1, 2) gives
// "1_2024_06_01,2_2024_06_01".
std::string listOf(int first, int last) {
    std::string list;
    for (int score = first; score <= last; ++score) {
        list += (list.empty() ? "" : ",") + std::to_string(score) + "_2024_06_01";
    }
    return list;
}

TEST_F(SavedDataDamageTest, EachDamageCostsItsKeyAloneWithOneLineAndAKeptCopy) {
    // For files unreadable as a whole: the expected set is replaced, not edited, and the log has
    // one line about the file instead of one per key.
    const auto nothing = [](SavedValues& v) { v = SavedValues::nothingReadable(); };
    const Damage cases[] = {
        // The scrambled counts.
        {"coin as an integer", with("coin", 123456), [](SavedValues& v) { v.coin = 0; }, {"coin"}},
        {"coin as a boolean", with("coin", true), [](SavedValues& v) { v.coin = 0; }, {"coin"}},
        {"coin as a fraction", with("coin", 1.5), [](SavedValues& v) { v.coin = 0; }, {"coin"}},
        {"coin empty", with("coin", ""), [](SavedValues& v) { v.coin = 0; }, {"coin"}},
        {"coin in plain digits", with("coin", "123456"), [](SavedValues& v) { v.coin = 0; }, {"coin"}},
        {"coin garbage", with("coin", "garbage"), [](SavedValues& v) { v.coin = 0; }, {"coin"}},
        {"coin 2^63",
         with("coin", scrambled("9223372036854775808")),
         [](SavedValues& v) { v.coin = 0; },
         {"coin"}},
        {"coin +123", with("coin", scrambled("+123")), [](SavedValues& v) { v.coin = 0; }, {"coin"}},
        {"coin with a blank", with("coin", scrambled(" 123")), [](SavedValues& v) { v.coin = 0; }, {"coin"}},
        {"coin 123abc", with("coin", scrambled("123abc")), [](SavedValues& v) { v.coin = 0; }, {"coin"}},
        {"coin with a NUL inside",
         with("coin", scrambled("12") + std::string(1, '\0') + scrambled("3")),
         [](SavedValues& v) { v.coin = 0; },
         {"coin"}},
        {"coin negative", with("coin", scrambled("-5")), [](SavedValues& v) { v.coin = 0; }, {"coin"}},
        {"shells negative",
         with("shellNumber", scrambled("-3")),
         [](SavedValues& v) { v.shellNumber = 0; },
         {"shellNumber"}},
        {"feathers null",
         with("resurgenceNumber", nullptr),
         [](SavedValues& v) { v.resurgenceNumber = 0; },
         {"resurgenceNumber"}},
        // The stored format carries no check: under another key the six-digit coins no longer read, but a
        // one-digit count can read as another digit. The kept copy holds the true values.
        {"scrambled with another key",
         unchanged,
         [](SavedValues& v) {
             // A one-digit count uses only the first key letter, and here the two keys' first
             // letters differ by an XOR of 4: 3 becomes 7, 2 becomes 6 and 1 becomes 5. These are
             // valid digits, so no line names them; only coin is noticed.
             v.coin = 0;
             v.shellNumber = 7;
             v.callBookNumber = 6;
             v.resurgenceNumber = 5;
         },
         {"coin"},
         0,
         "scrambleKey = OtherKeyLetters\n"},
        // The integers.
        {"gameTimes as text", with("gameTimes", "7"), [](SavedValues& v) { v.gameTimes = 0; }, {"gameTimes"}},
        {"gameTimes negative", with("gameTimes", -1), [](SavedValues& v) { v.gameTimes = 0; }, {"gameTimes"}},
        {"taskFinished beyond int",
         with("taskFinished", 4294967296),
         [](SavedValues& v) { v.taskFinished = 0; },
         {"taskFinished"}},
        {"highScore as text: the list's best", with("highScore", "820"), [](SavedValues&) {}, {"highScore"}},
        {"highScore below the list's best", with("highScore", 5), [](SavedValues&) {}, {"highScore"}},
        {"highScore negative",
         [](json file) {
             // The list is emptied too, because its best score would otherwise replace the bad
             // value, as in the two rows above, and the fall back to 0 would not show.
             file["highScore"] = -5;
             file["scoreList"] = "";
             return file.dump();
         },
         [](SavedValues& v) {
             v.highScore = 0;
             v.scoreList = "";
         },
         {"highScore"}},
        // The booleans. A file that is there is never a first start.
        {"isFirstTime as text", with("isFirstTime", "true"), [](SavedValues&) {}, {"isFirstTime"}},
        {"isFirstTime absent", without("isFirstTime"), [](SavedValues&) {}, {}},
        {"sound as an integer", with("sound", 1), [](SavedValues& v) { v.sound = false; }, {"sound"}},
        {"endlessModel as text",
         with("endlessModel", "yes"),
         [](SavedValues& v) { v.endlessModel = false; },
         {"endlessModel"}},
        // The texts.
        {"lastLoadDate as a number",
         with("lastLoadDate", 20240610),
         [](SavedValues& v) { v.lastLoadDate = ""; },
         {"lastLoadDate"}},
        {"lastLoadDate garbage",
         with("lastLoadDate", "yesterday"),
         [](SavedValues& v) { v.lastLoadDate = ""; },
         {"lastLoadDate"}},
        {"scoreList as a number",
         with("scoreList", 5),
         [](SavedValues& v) { v.scoreList = ""; },
         {"scoreList"}},
        {"scoreList malformed",
         with("scoreList", "junk,,5_2024_6_1,100_2024_06_01,820_2024_06_10"),
         [](SavedValues&) {},
         {"scoreList"}},
        {"scoreList out of order",
         [](json file) {
             file["scoreList"] = "950_2024_06_01,200_2024_06_02,100_2024_06_03";
             // Raised with the list: the good 820 would lie below its best, 950, and cost a second
             // log line for highScore.
             file["highScore"] = 950;
             return file.dump();
         },
         [](SavedValues& v) {
             v.scoreList = "100_2024_06_03,200_2024_06_02,950_2024_06_01";
             v.highScore = 950;
         },
         {"scoreList"}},
        {"scoreList of 10,000 entries",
         [](json file) {
             file["scoreList"] = listOf(1, 10000);
             file["highScore"] = 10000;
             return file.dump();
         },
         [](SavedValues& v) {
             // Ten entries remain, 9991 to 10000: the highest scores, at the end of the rising
             // list.
             v.scoreList = listOf(9991, 10000);
             v.highScore = 10000;
         },
         {"scoreList"}},
        // Whole files.
        {"an unusable value under an unknown key",
         with("somethingElse", json::array({1, 2})),
         [](SavedValues&) {},
         {"somethingElse"}},
        {"empty", text(""), nothing, {}, 1},
        {"NULs", text(std::string(64, '\0')), nothing, {}, 1},
        {"garbage", text("\x89PNG\r\n\x1a\n not settings at all"), nothing, {}, 1},
        {"a list", text("[1, 2, 3]"), nothing, {}, 1},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryFolder folder;
        const std::string damaged = c.file(json::parse(_goodFile));
        LogCapture log;
        const SavedValues loaded = startOn(folder, damaged, c.folderSettings);

        SavedValues expected = goodValues();
        c.leaves(expected);
        EXPECT_EQ(loaded, expected);
        const std::vector<std::string> problems = log.problems();
        // The total and the single match for each named key together rule out extra lines and
        // repeated ones.
        EXPECT_EQ(problems.size(), c.keysNamed.size() + c.fileLines) << ::testing::PrintToString(problems);
        for (const std::string& key : c.keysNamed) {
            EXPECT_EQ(std::count_if(problems.begin(), problems.end(),
                                    [&key](const std::string& line) {
                                        // The quotes belong to the match, so a key is not found
                                        // inside a longer word.
                                        return line.find("\"" + key + "\"") != std::string::npos;
                                    }),
                      1)
                << key << " in " << ::testing::PrintToString(problems);
        }
        // In the table only the absent isFirstTime gets here: a missing key is no damage, so no
        // copy is kept.
        if (problems.empty()) {
            EXPECT_FALSE(std::filesystem::exists(folder.file(brokenCopy(1))));
        } else {
            EXPECT_EQ(folder.read(brokenCopy(1)), damaged) << "the file as it was is kept";
        }

        // The file now says what the game goes on with: the next start reads it without a word.
        log.clear();
        // The folder still holds its settings.conf, so the row with another key is read under that
        // key again and must give the same shifted counts.
        EXPECT_EQ(restart(folder), expected);
        EXPECT_TRUE(log.problems().empty()) << ::testing::PrintToString(log.problems());
        EXPECT_FALSE(std::filesystem::exists(folder.file(brokenCopy(2))));
    }
}

TEST_F(SavedDataDamageTest, EveryTruncationKeepsAllItCanAndACopy) {
    const SavedValues good = goodValues();
    const SavedValues none = SavedValues::nothingReadable();
    // Every cut stops short of the outer closing brace, so the text is never complete JSON and a
    // logged problem can be expected each time.
    const std::size_t end = _goodFile.rfind('}');
    for (std::size_t length = 0; length < end; ++length) {
        SCOPED_TRACE("cut after " + std::to_string(length) + " bytes");
        TemporaryFolder folder;
        const std::string cut = _goodFile.substr(0, length);
        LogCapture log;
        const SavedValues loaded = startOn(folder, cut);

        // Each value is what was saved, or its default when the cut took it: never a third value.
        EXPECT_TRUE(loaded.isFirstTime == good.isFirstTime);
        EXPECT_TRUE(loaded.gameTimes == good.gameTimes || loaded.gameTimes == none.gameTimes);
        EXPECT_TRUE(loaded.coin == good.coin || loaded.coin == none.coin);
        EXPECT_TRUE(loaded.shellNumber == good.shellNumber || loaded.shellNumber == none.shellNumber);
        EXPECT_TRUE(loaded.taskFinished == good.taskFinished || loaded.taskFinished == none.taskFinished);
        // The list counts as one value: cut after its first entry it would look well formed, yet
        // 100_2024_06_01 alone is not accepted.
        EXPECT_TRUE(loaded.scoreList == good.scoreList || loaded.scoreList == none.scoreList);
        // A number cut in the middle is the trap: a highScore of 820 cut after two digits must not
        // load as 82.
        EXPECT_TRUE(loaded.highScore == good.highScore || loaded.highScore == none.highScore);
        EXPECT_TRUE(loaded.sound == good.sound || loaded.sound == none.sound);
        // Holds even when the cut took highScore but left the list; the best entry then supplies
        // the score.
        EXPECT_GE(loaded.highScore, ScoreList::best(loaded.scoreList));
        EXPECT_FALSE(log.problems().empty());
        // At length 0 too: an empty file is copied as it was.
        EXPECT_EQ(folder.read(brokenCopy(1)), cut);
    }
}

} // namespace
