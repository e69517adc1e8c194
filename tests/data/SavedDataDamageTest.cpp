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
#include <sys/stat.h>

namespace {

using nlohmann::json;
using testsupport::LogCapture;
using testsupport::SavedValues;
using testsupport::TemporaryFolder;

SavedValues goodValues() { return SavedValues::afterAFewRuns(); }

class SavedDataDamageTest : public testsupport::SavedDataTest {
protected:
    void SetUp() override {
        SavedDataTest::SetUp();
        // The good file, as the game writes it.
        store().open(_source.path());
        goodValues().storeIn(*SpriteData::sharedSpriteData());
        SpriteData::purge();
        store().purge();
        _goodFile = _source.read(eng::SettingsStore::FILE_NAME);
    }

    // An app start on a folder holding `file` (and `folderSettings` as settings.conf when not empty).
    static SavedValues startOn(const TemporaryFolder& folder, const std::string& file,
                               const std::string& folderSettings = "", bool writeFile = true) {
        if (writeFile) {
            folder.write(eng::SettingsStore::FILE_NAME, file);
        }
        if (!folderSettings.empty()) {
            folder.write(eng::SettingsStore::FOLDER_SETTINGS_NAME, folderSettings);
        }
        return restart(folder);
    }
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

struct Damage {
    std::string name;
    // The damaged file, made from the good one.
    std::function<std::string(json)> file;
    // How what loads differs from the good values.
    std::function<void(SavedValues&)> leaves;
    // The keys named by the log lines, each in one line.
    std::vector<std::string> keysNamed;
    // The lines at warning level and above, in all.
    std::size_t lines;
    std::string folderSettings = "";
    // Puts something in place of the file at `path` instead of writing it.
    std::function<void(const std::string& path)> place = nullptr;
};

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
std::function<std::string(json)> text(std::string bytes) {
    return [bytes](const json&) { return bytes; };
}
// The file as the game writes it, one entry a line, with `from` replaced by `to` once.
std::function<std::string(json)> edited(std::string from, std::string to) {
    return [from, to](const json& file) {
        std::string written = file.dump(1);
        const std::size_t at = written.find(from);
        return at == std::string::npos ? std::string("(not found: " + from + ")")
                                       : written.replace(at, from.size(), to);
    };
}
std::string unchanged(const json& file) { return file.dump(); }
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
    const auto newPlayer = [](SavedValues& v) { v = SavedValues::newPlayerWithAFile(); };
    const auto zeroCoins = [](SavedValues& v) { v.coin = 0; };
    const Damage cases[] = {
        // The scrambled counts. A damaged count costs itself, and the check of the counts no longer matches.
        {"coin as an integer", with("coin", 123456), zeroCoins, {"coin"}, 1},
        {"coin as a boolean", with("coin", true), zeroCoins, {"coin"}, 1},
        {"coin as a fraction", with("coin", 1.5), zeroCoins, {"coin"}, 1},
        {"coin empty", with("coin", ""), zeroCoins, {"coin", "countsCheck"}, 2},
        {"coin in plain digits", with("coin", "123456"), zeroCoins, {"coin", "countsCheck"}, 2},
        {"coin garbage", with("coin", "garbage"), zeroCoins, {"coin", "countsCheck"}, 2},
        {"coin 2^63", with("coin", scrambled("9223372036854775808")), zeroCoins, {"coin", "countsCheck"}, 2},
        {"coin +123", with("coin", scrambled("+123")), zeroCoins, {"coin", "countsCheck"}, 2},
        {"coin with a blank", with("coin", scrambled(" 123")), zeroCoins, {"coin", "countsCheck"}, 2},
        {"coin 123abc", with("coin", scrambled("123abc")), zeroCoins, {"coin", "countsCheck"}, 2},
        {"coin with a NUL inside",
         with("coin", scrambled("12") + std::string(1, '\0') + scrambled("3")),
         zeroCoins,
         {"coin", "countsCheck"},
         2},
        {"coin negative", with("coin", scrambled("-5")), zeroCoins, {"coin", "countsCheck"}, 2},
        {"shells negative",
         with("shellNumber", scrambled("-3")),
         [](SavedValues& v) { v.shellNumber = 0; },
         {"shellNumber", "countsCheck"},
         2},
        {"feathers null",
         with("resurgenceNumber", nullptr),
         [](SavedValues& v) { v.resurgenceNumber = 0; },
         {"resurgenceNumber"},
         1},
        // A one-digit count that reads as another digit is caught by the check, and kept as it stands.
        {"a count another build changed since the check",
         with("shellNumber", scrambled("5")),
         [](SavedValues& v) { v.shellNumber = 5; },
         {"countsCheck"},
         1},
        {"the check damaged", with("countsCheck", "0badf00d"), [](SavedValues&) {}, {"countsCheck"}, 1},
        {"the check as a number", with("countsCheck", 12), [](SavedValues&) {}, {"countsCheck"}, 1},
        // Files written before the check existed load as they always did.
        {"no check", without("countsCheck"), [](SavedValues&) {}, {}, 0},
        // The counts were scrambled with the built-in key, and the settings folder names another now: they
        // are read with the key that wrote them, and written back under the new one.
        {"scrambled with another key",
         unchanged,
         [](SavedValues&) {},
         {},
         1,
         "scrambleKey = OtherKeyLetters\n"},
        // The integers.
        {"gameTimes as text",
         with("gameTimes", "7"),
         [](SavedValues& v) { v.gameTimes = 0; },
         {"gameTimes"},
         1},
        {"gameTimes negative",
         with("gameTimes", -1),
         [](SavedValues& v) { v.gameTimes = 0; },
         {"gameTimes"},
         1},
        {"taskFinished beyond int",
         with("taskFinished", 4294967296),
         [](SavedValues& v) { v.taskFinished = 0; },
         {"taskFinished"},
         1},
        {"highScore as text: the list's best",
         with("highScore", "820"),
         [](SavedValues&) {},
         {"highScore"},
         1},
        {"highScore below the list's best", with("highScore", 5), [](SavedValues&) {}, {"highScore"}, 1},
        {"highScore negative",
         [](json file) {
             file["highScore"] = -5;
             file["scoreList"] = "";
             return file.dump();
         },
         [](SavedValues& v) {
             v.highScore = 0;
             v.scoreList = "";
         },
         {"highScore"},
         1},
        // The booleans. A file that is there is never a first start.
        {"isFirstTime as text", with("isFirstTime", "true"), [](SavedValues&) {}, {"isFirstTime"}, 1},
        {"sound as an integer", with("sound", 1), [](SavedValues& v) { v.sound = false; }, {"sound"}, 1},
        {"endlessModel as text",
         with("endlessModel", "yes"),
         [](SavedValues& v) { v.endlessModel = false; },
         {"endlessModel"},
         1},
        // The texts.
        {"lastLoadDate as a number",
         with("lastLoadDate", 20240610),
         [](SavedValues& v) { v.lastLoadDate = ""; },
         {"lastLoadDate"},
         1},
        {"lastLoadDate garbage",
         with("lastLoadDate", "yesterday"),
         [](SavedValues& v) { v.lastLoadDate = ""; },
         {"lastLoadDate"},
         1},
        {"scoreList as a number",
         with("scoreList", 5),
         [](SavedValues& v) { v.scoreList = ""; },
         {"scoreList"},
         1},
        {"scoreList malformed",
         with("scoreList", "junk,,5_2024_6_1,100_2024_06_01,820_2024_06_10"),
         [](SavedValues&) {},
         {"scoreList"},
         1},
        {"scoreList out of order",
         [](json file) {
             file["scoreList"] = "950_2024_06_01,200_2024_06_02,100_2024_06_03";
             file["highScore"] = 950;
             return file.dump();
         },
         [](SavedValues& v) {
             v.scoreList = "100_2024_06_03,200_2024_06_02,950_2024_06_01";
             v.highScore = 950;
         },
         {"scoreList"},
         1},
        {"scoreList of 10,000 entries",
         [](json file) {
             file["scoreList"] = listOf(1, 10000);
             file["highScore"] = 10000;
             return file.dump();
         },
         [](SavedValues& v) {
             v.scoreList = listOf(9991, 10000);
             v.highScore = 10000;
         },
         {"scoreList"},
         1},
        // Keys missing from the file take the new player's value.
        {"coin missing", without("coin"), [](SavedValues& v) { v.coin = 900000; }, {"coin"}, 1},
        {"taskFinished missing",
         without("taskFinished"),
         [](SavedValues& v) { v.taskFinished = 1; },
         {"taskFinished"},
         1},
        {"sound and music missing",
         [](json file) {
             file.erase("sound");
             file.erase("backGroundMusic");
             return file.dump();
         },
         [](SavedValues&) {},
         {"sound", "backGroundMusic"},
         2},
        {"isFirstTime missing", without("isFirstTime"), [](SavedValues&) {}, {"isFirstTime"}, 1},
        // One byte of a key's name: the real key is missing, and the other one is kept for whoever reads it.
        {"a key's name damaged",
         [](json file) {
             file["coIn"] = file["coin"];
             file.erase("coin");
             return file.dump();
         },
         [](SavedValues& v) { v.coin = 900000; },
         {"coin"},
         1},
        // A newer build's keys are kept as they are, without a word.
        {"a key of a newer build", with("newerKey", 5), [](SavedValues&) {}, {}, 0},
        {"an unusable value under an unknown key",
         with("somethingElse", json::array({1, 2})),
         [](SavedValues&) {},
         {"somethingElse"},
         1},
        // One damaged place in the file as the game writes it costs the key it is in.
        {"text that is not UTF-8 in the score list",
         edited("100_2024", "100\xff"
                            "2024"),
         [](SavedValues& v) { v.scoreList = ""; },
         {"scoreList"},
         1},
        {"a number written 00",
         edited("\"gameTimes\": 7", "\"gameTimes\": 007"),
         [](SavedValues& v) { v.gameTimes = 0; },
         {"gameTimes"},
         1},
        {"a number beyond double",
         edited("\"gameTimes\": 7", "\"gameTimes\": 1E400"),
         [](SavedValues& v) { v.gameTimes = 0; },
         {"gameTimes"},
         1},
        {"a list never closed",
         edited("\"gameTimes\": 7", "\"gameTimes\": [7"),
         [](SavedValues& v) { v.gameTimes = 0; },
         {"gameTimes"},
         1},
        {"a quote lost",
         edited("\"lastLoadDate\": \"2024_06_10\"", "\"lastLoadDate\": \"2024_06_10"),
         [](SavedValues& v) { v.lastLoadDate = ""; },
         {"lastLoadDate"},
         1},
        {"the opening brace damaged", edited("{", "["), [](SavedValues&) {}, {}, 1},
        // Whole files.
        {"an empty object", text("{}"), newPlayer, {}, 1},
        {"empty", text(""), newPlayer, {}, 2},
        {"NULs", text(std::string(64, '\0')), newPlayer, {}, 2},
        {"garbage", text("\x89PNG\r\n\x1a\n not settings at all"), newPlayer, {}, 2},
        {"a list", text("[1, 2, 3]"), newPlayer, {}, 2},
        // Nothing that is not a regular file of a sane size is read; it is kept aside whole.
        {"a FIFO",
         unchanged,
         newPlayer,
         {},
         2,
         "",
         [](const std::string& path) { ::mkfifo(path.c_str(), 0600); }},
        {"a link to /dev/zero",
         unchanged,
         newPlayer,
         {},
         2,
         "",
         [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); }},
        {"too large",
         text("{\"coin\": \"" + std::string(eng::SettingsStore::MAX_FILE_BYTES, '1') + "\"}"),
         newPlayer,
         {},
         2},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryFolder folder;
        const json good = json::parse(_goodFile);
        const std::string damaged = c.place ? std::string() : c.file(good);
        if (c.place) {
            c.place(folder.file(eng::SettingsStore::FILE_NAME));
        }
        LogCapture log;
        const SavedValues loaded = startOn(folder, damaged, c.folderSettings, !c.place);

        SavedValues expected = goodValues();
        c.leaves(expected);
        EXPECT_EQ(loaded, expected);
        const std::vector<std::string> problems = log.problems();
        EXPECT_EQ(problems.size(), c.lines) << ::testing::PrintToString(problems);
        for (const std::string& key : c.keysNamed) {
            EXPECT_EQ(std::count_if(problems.begin(), problems.end(),
                                    [&key](const std::string& line) {
                                        return line.find("\"" + key + "\"") != std::string::npos;
                                    }),
                      1)
                << key << " in " << ::testing::PrintToString(problems);
        }
        if (problems.empty()) {
            EXPECT_FALSE(std::filesystem::exists(folder.file(brokenCopy(1))));
        } else if (!c.place) {
            EXPECT_EQ(folder.read(brokenCopy(1)), damaged) << "the file as it was is kept";
        } else {
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(folder.file(brokenCopy(1)))))
                << "what stood there is kept";
        }

        // The file now says what the game goes on with: the next start reads it without a word, and keeps
        // the keys it does not read.
        log.clear();
        EXPECT_EQ(restart(folder), expected);
        EXPECT_TRUE(log.problems().empty()) << ::testing::PrintToString(log.problems());
        EXPECT_FALSE(std::filesystem::exists(folder.file(brokenCopy(2))));
        const json rewritten = json::parse(folder.read(eng::SettingsStore::FILE_NAME));
        for (const char* unknown : {"coIn", "newerKey"}) {
            if (!c.place && json::parse(damaged, nullptr, false).contains(unknown)) {
                EXPECT_EQ(rewritten[unknown], json::parse(damaged)[unknown]) << unknown;
            }
        }
    }
}

// A key the installation still names (a later scrambleKey line beside the earlier one, the environment's
// beside the settings folder's, the built-in key) is tried when the counts' check fails with the key in
// use. A key named nowhere any more cannot be tried: the check then says the counts are in doubt.
TEST_F(SavedDataDamageTest, ASaveMovedToAnotherKeyKeepsEveryCount) {
    struct Move {
        std::string name;
        std::string settingsBefore;
        std::string environmentBefore;
        std::string settingsAfter;
        std::string environmentAfter;
        std::string keyAfter;
    };
    const Move moves[] = {
        {"the built-in key, then one named", "", "", "scrambleKey = QwErTyUiOpAsDf\n", "", "QwErTyUiOpAsDf"},
        {"one key, then another on a later line", "scrambleKey = QwErTyUiOpAsDf\n", "",
         "scrambleKey = QwErTyUiOpAsDf\nscrambleKey = NewKeyLetters\n", "", "NewKeyLetters"},
        {"the environment's key, then the settings folder's", "", "EnvironmentKey",
         "scrambleKey = NewKeyLetters\n", "EnvironmentKey", "NewKeyLetters"},
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(move.name);
        SpriteData::purge();
        TemporaryFolder folder;
        const auto configure = [&folder](const std::string& settings, const std::string& environment) {
            folder.write(eng::SettingsStore::FOLDER_SETTINGS_NAME, settings);
            if (environment.empty()) {
                ::unsetenv(EncrytionUtil::KEY_ENVIRONMENT_VARIABLE);
            } else {
                ::setenv(EncrytionUtil::KEY_ENVIRONMENT_VARIABLE, environment.c_str(), 1);
            }
        };
        configure(move.settingsBefore, move.environmentBefore);
        store().open(folder.path());
        goodValues().storeIn(*SpriteData::sharedSpriteData());

        configure(move.settingsAfter, move.environmentAfter);
        LogCapture log;
        EXPECT_EQ(restart(folder), goodValues());
        EXPECT_STREQ(EncrytionUtil::key, move.keyAfter.c_str());
        const std::vector<std::string> problems = log.problems();
        ASSERT_FALSE(problems.empty());
        EXPECT_NE(problems.back().find("written back under the key in use"), std::string::npos)
            << problems.back();

        log.clear();
        EXPECT_EQ(restart(folder), goodValues());
        for (const std::string& line : log.problems()) {
            EXPECT_EQ(line.find("saved data:"), std::string::npos) << line;
        }
        const json file = json::parse(folder.read(eng::SettingsStore::FILE_NAME));
        EXPECT_EQ(EncrytionUtil::encryt(file["coin"], move.keyAfter.c_str()), "123456");
        ::unsetenv(EncrytionUtil::KEY_ENVIRONMENT_VARIABLE);
    }
}

TEST_F(SavedDataDamageTest, EveryTruncationKeepsAllItCanAndACopy) {
    const SavedValues good = goodValues();
    // A key the cut took whole is the new player's; one cut inside its value is left out, and is 0.
    const SavedValues none = SavedValues::newPlayerWithAFile();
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
        EXPECT_TRUE(loaded.coin == good.coin || loaded.coin == none.coin || loaded.coin == 0);
        EXPECT_TRUE(loaded.shellNumber == good.shellNumber || loaded.shellNumber == none.shellNumber);
        EXPECT_TRUE(loaded.taskFinished == good.taskFinished || loaded.taskFinished == none.taskFinished ||
                    loaded.taskFinished == 0);
        EXPECT_TRUE(loaded.scoreList == good.scoreList || loaded.scoreList == none.scoreList);
        EXPECT_TRUE(loaded.highScore == good.highScore || loaded.highScore == none.highScore);
        EXPECT_TRUE(loaded.sound == good.sound || loaded.sound == none.sound || !loaded.sound);
        EXPECT_GE(loaded.highScore, ScoreList::best(loaded.scoreList));
        EXPECT_FALSE(log.problems().empty());
        EXPECT_EQ(folder.read(brokenCopy(1)), cut);
    }
}

} // namespace
