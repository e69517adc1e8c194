/*
 * Checks how the player's saved data travels between the SpriteData singleton, the settings store
 * and the JSON file on disk. Each test has the store opened on its own temporary folder, changes
 * values through the singleton, then reads the file directly or goes through restart() to see what
 * the next start loads. The singleton is built on first use from what the store holds, so a test
 * that prepares a file must write it and open the store again before asking for the data.
 */
#include "data/SpriteData.h"

#include "data/EncrytionUtil.h"
#include "engine/services/SettingsStore.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SavedDataTest.h"
#include "tests/support/SettingsWrites.h"
#include "tests/support/TemporaryFolder.h"

#include <climits>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// Each case opens its own settings folder.
class SpriteDataTest : public testsupport::SavedDataTest {
protected:
    void SetUp() override {
        SavedDataTest::SetUp();
        store().open(_folder.path());
    }

    // The next app start: the instance goes and the store reloads from disk.
    SpriteData* restart() {
        // Purging comes first because the dying instance still writes through the open store. It
        // also ends the old pointer's life, so a caller must go on with the returned one.
        SpriteData::purge();
        store().open(_folder.path());
        return SpriteData::sharedSpriteData();
    }

    // Reads the file itself and not the store, so it shows just what has reached the disk; parse
    // throws on text that is not JSON, which fails the test.
    nlohmann::json storedFile() const {
        return nlohmann::json::parse(_folder.read(eng::SettingsStore::FILE_NAME));
    }

    testsupport::TemporaryFolder _folder;
};

TEST_F(SpriteDataTest, FirstStartWritesEveryKeyWithTheNewPlayerValues) {
    SpriteData* data = SpriteData::sharedSpriteData();
    EXPECT_TRUE(data->getIsFirstTime());
    EXPECT_EQ(data->getCoin(), 900000);
    EXPECT_EQ(data->getShellNumber(), 0);
    EXPECT_EQ(data->getHighScore(), 0);
    EXPECT_EQ(data->getTaskFinished(), 1);
    EXPECT_EQ(data->getScoreList(), "");
    EXPECT_TRUE(data->getSound());
    EXPECT_TRUE(data->getBackGroundMusic());

    // The thirteen keys of the saved data, and the check of the scrambled counts.
    const nlohmann::json file = storedFile();
    // No flush comes before this read: building the instance must itself have written the file.
    // The exact size also catches a key that the list below does not name.
    EXPECT_EQ(file.size(), 14u) << file.dump();
    for (const char* key : {"isFirstTime", "gameTimes", "endlessModel", "coin", "shellNumber",
                            "callBookNumber", "resurgenceNumber", "taskFinished", "highScore", "scoreList",
                            "lastLoadDate", "backGroundMusic", "sound", "countsCheck"}) {
        EXPECT_TRUE(file.contains(key)) << key;
    }
    EXPECT_EQ(file["isFirstTime"], true);
    // The item counts are scrambled text, not numbers.
    for (const char* key : {"coin", "shellNumber", "callBookNumber", "resurgenceNumber"}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(file[key].is_string());
        EXPECT_NE(file[key].get<std::string>(), key == std::string("coin") ? "900000" : "0");
    }
    EXPECT_EQ(EncrytionUtil::decrytInt(file["coin"].get<std::string>()), 900000);
}

TEST_F(SpriteDataTest, AStartBeforeTheFirstFinishedRunKeepsWhatThePlayerHas) {
    // Shop purchases and the sound choice made before the first run ended survive the next start; the
    // first-time flag still stands, so the next run still counts as the first game.
    SpriteData* data = SpriteData::sharedSpriteData();
    data->setCoin(5);
    data->setShellNumber(3);
    data->setSound(false);
    data->flush();
    data = restart();
    EXPECT_TRUE(data->getIsFirstTime());
    // The flag still reads true here, yet the start must not put the new player's 900000 coins
    // over the stored 5.
    EXPECT_EQ(data->getCoin(), 5);
    EXPECT_EQ(data->getShellNumber(), 3);
    EXPECT_FALSE(data->getSound());
}

TEST_F(SpriteDataTest, ValuesRoundTripThroughTheStoreAfterTheFirstRun) {
    SpriteData* data = SpriteData::sharedSpriteData();
    data->setIsFirstTime(false);
    data->setGameTimes(6);
    data->setEndlessModel(true);
    data->setCoin(1234);
    data->setShellNumber(3);
    data->setCallBookNumber(2);
    data->setResurgenceNumber(1);
    data->setTaskFinished(4);
    data->setHighScore(820);
    data->saveScore(820);
    data->setLastLoadDate("2024_06_10");
    data->setBackGroundMusic(false);
    data->setSound(false);
    data->flush();

    data = restart();
    EXPECT_FALSE(data->getIsFirstTime());
    EXPECT_EQ(data->getGameTimes(), 6);
    EXPECT_TRUE(data->getEndlessModel());
    EXPECT_EQ(data->getCoin(), 1234);
    EXPECT_EQ(data->getShellNumber(), 3);
    EXPECT_EQ(data->getCallBookNumber(), 2);
    EXPECT_EQ(data->getResurgenceNumber(), 1);
    EXPECT_EQ(data->getTaskFinished(), 4);
    EXPECT_EQ(data->getHighScore(), 820);
    // The entry carries the day the score was saved, 2024_06_11, and not the last load date of
    // 2024_06_10 set above, so this text needs the clock held on that day.
    EXPECT_EQ(data->getScoreList(), "820_2024_06_11");
    EXPECT_EQ(data->getLastLoadDate(), "2024_06_10");
    EXPECT_FALSE(data->getBackGroundMusic());
    EXPECT_FALSE(data->getSound());
}

TEST_F(SpriteDataTest, PurgeFlushesAndMissingKeysReadAsTheirDefaults) {
    SpriteData* data = SpriteData::sharedSpriteData();
    data->setIsFirstTime(false);
    data->setCoin(77);
    SpriteData::purge(); // no explicit flush: dying writes
    store().open(_folder.path());
    // No SpriteData exists between the purge and the next sharedSpriteData call, so no instance
    // can write over these raw values, and the next one built reads them.
    store().setStringForKey("coin", "");
    store().setStringForKey("shellNumber", EncrytionUtil::encrytInt(2));
    store().flush();
    // A stored count that is empty reads as 0.
    EXPECT_EQ(SpriteData::sharedSpriteData()->getCoin(), 0);
    EXPECT_EQ(SpriteData::sharedSpriteData()->getShellNumber(), 2);
}

// A key missing from a file that is there is damage: it is named, the file is kept, and the new player's
// value stands in.
TEST_F(SpriteDataTest, KeysMissingAfterTheFirstRunAreTheNewPlayersWithALineEach) {
    _folder.write(eng::SettingsStore::FILE_NAME, R"({"isFirstTime": false, "gameTimes": 3})");
    store().open(_folder.path());
    testsupport::LogCapture log;
    SpriteData* data = SpriteData::sharedSpriteData();
    EXPECT_FALSE(data->getIsFirstTime());
    EXPECT_EQ(data->getGameTimes(), 3);
    EXPECT_EQ(data->getCoin(), 900000);
    EXPECT_TRUE(data->getSound());
    EXPECT_EQ(data->getTaskFinished(), 1);
    const std::vector<std::string> problems = log.problems();
    // Thirteen saved keys less the two in the file leave eleven, one line each; the absent
    // countsCheck adds none.
    EXPECT_EQ(problems.size(), 11u) << ::testing::PrintToString(problems);
    for (const std::string& line : problems) {
        EXPECT_NE(
            line.find(
                "is missing from the file; the new player's value is used (the file as it was is kept as " +
                _folder.file("settings.json.broken-1") + ")"),
            std::string::npos)
            << line;
    }
}

TEST_F(SpriteDataTest, ScoresEnterTheListInAscendingOrderWithTheirDate) {
    SpriteData* data = SpriteData::sharedSpriteData();
    EXPECT_EQ(data->getScoreNum(), 0);
    data->saveScore(100);
    // getScoreNum gives the index of the last entry and not the number of entries: an empty list
    // and a list of one both give 0, and three entries give 2.
    EXPECT_EQ(data->getScoreNum(), 0);
    data->saveScore(50);
    data->saveScore(200);
    EXPECT_EQ(data->getScoreList(), "50_2024_06_11,100_2024_06_11,200_2024_06_11");
    EXPECT_EQ(data->getScoreNum(), 2);
    EXPECT_EQ(data->getScoreArray(),
              (std::vector<std::string>{"50_2024_06_11", "100_2024_06_11", "200_2024_06_11"}));
    EXPECT_EQ(data->getScore("200_2024_06_11"), "200");
    // The list's key is written at once.
    EXPECT_EQ(storedFile()["scoreList"], "50_2024_06_11,100_2024_06_11,200_2024_06_11");

    // Nine more scores, 300 to 1100, make twelve with the three above. The list holds ten, so the
    // two lowest fall out and 200 becomes the first.
    for (int score = 300; score < 1200; score += 100) {
        data->saveScore(score);
    }
    const std::vector<std::string> entries = data->getScoreArray();
    ASSERT_EQ(entries.size(), 10u);
    EXPECT_EQ(entries.front(), "200_2024_06_11"); // 50 and 100 dropped as the list filled
    EXPECT_EQ(entries.back(), "1100_2024_06_11");
}

TEST_F(SpriteDataTest, AGarbledStoredScoreListKeepsItsValidEntries) {
    std::string list = "junk";
    // Fourteen valid entries follow one that has no date. The list keeps ten and drops from the
    // low end: 1 to 4 go, 5 to 14 stay.
    for (int score = 1; score <= 14; ++score) {
        list += "," + std::to_string(score) + "_2024_06_01";
    }
    _folder.write(eng::SettingsStore::FILE_NAME,
                  nlohmann::json{{"isFirstTime", false}, {"scoreList", list}}.dump());
    store().open(_folder.path());
    SpriteData* data = SpriteData::sharedSpriteData();
    const std::vector<std::string> entries = data->getScoreArray();
    ASSERT_EQ(entries.size(), 10u);
    EXPECT_EQ(entries.front(), "5_2024_06_01");
    data->saveScore(3);
    EXPECT_EQ(data->getScoreArray().size(), 10u);
}

TEST_F(SpriteDataTest, TheScrambleKeyIsAFolderSetting) {
    _folder.write(eng::SettingsStore::FOLDER_SETTINGS_NAME, "scrambleKey = OtherKeyLetters\n");
    store().open(_folder.path());
    SpriteData::sharedSpriteData()->setIsFirstTime(false);
    SpriteData::sharedSpriteData()->flush();
    EXPECT_STREQ(EncrytionUtil::key, "OtherKeyLetters");
    const std::string stored = storedFile()["coin"];
    // Scrambling the stored text again with the same key gives the plain number back, so encryt
    // serves in both directions.
    EXPECT_EQ(EncrytionUtil::encryt(stored, "OtherKeyLetters"), "900000");
    EXPECT_EQ(restart()->getCoin(), 900000);
}

TEST_F(SpriteDataTest, AddCoinSavesAtOnceAndStopsAtTheLargestInt) {
    SpriteData* data = SpriteData::sharedSpriteData();
    data->addCoin(66);
    EXPECT_EQ(EncrytionUtil::decrytInt(storedFile()["coin"].get<std::string>()), 900066);
    // INT_MAX - 20 plus 40 would pass the largest int by 20, and signed overflow is undefined
    // behaviour, so the sum must stop at the limit.
    data->setCoin(INT_MAX - 20);
    data->addCoin(40);
    EXPECT_EQ(data->getCoin(), INT_MAX);
    EXPECT_EQ(restart()->getCoin(), INT_MAX);
}

TEST_F(SpriteDataTest, AChangeIsMadeWholeInOneWriteOrNotAtAll) {
    struct Case {
        const char* name;
        int coin;
        int shellNumber;
        SpriteData::Change change;
        bool made;
        int coinAfter;
        int shellNumberAfter;
    };
    // The counts in a Change are amounts to add, negative to spend. The first row spends 300 of
    // 300 and lands on 0, which is allowed; the second would land on 299 - 300 = -1, so the shell
    // is refused along with the coins. A shortage refuses the whole change, while an excess is cut
    // to INT_MAX and still counts as made.
    const Case cases[] = {
        {"a purchase", 300, 0, {.coin = -300, .shellNumber = 1}, true, 0, 1},
        {"one coin short", 299, 0, {.coin = -300, .shellNumber = 1}, false, 299, 0},
        {"a feather not held", 5000, 0, {.resurgenceNumber = -1}, false, 5000, 0},
        {"coins at their limit", INT_MAX - 10, 0, {.coin = 100}, true, INT_MAX, 0},
        {"a count at its limit", 0, INT_MAX - 1, {.shellNumber = 5}, true, 0, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteData* data = SpriteData::sharedSpriteData();
        data->setCoin(c.coin);
        data->setShellNumber(c.shellNumber);
        data->setResurgenceNumber(0);
        // Flushed before the counter starts, so the writes counted below are apply's alone and not
        // the setters'.
        data->flush();
        testsupport::SettingsWrites writes;
        EXPECT_EQ(data->apply(c.change), c.made);
        EXPECT_EQ(writes.writes(), c.made ? 1 : 0);
        data = restart();
        EXPECT_EQ(data->getCoin(), c.coinAfter);
        EXPECT_EQ(data->getShellNumber(), c.shellNumberAfter);
        EXPECT_EQ(data->getResurgenceNumber(), 0);
    }
}

TEST_F(SpriteDataTest, AFinishedRunChangesEverythingInOneWrite) {
    SpriteData* data = SpriteData::sharedSpriteData();
    // Created after the data, since a first start writes the file itself and that write would be
    // counted too.
    testsupport::SettingsWrites writes;
    // Coins are added, 900000 + 66 = 900066, while the high score is set as given and enteredScore
    // goes into the list with the day's date.
    EXPECT_TRUE(data->apply({.coin = 66, .isFirstTime = false, .highScore = 520, .enteredScore = 520}));
    EXPECT_EQ(writes.writes(), 1);
    data = restart();
    EXPECT_EQ(data->getCoin(), 900066);
    EXPECT_FALSE(data->getIsFirstTime());
    EXPECT_EQ(data->getHighScore(), 520);
    EXPECT_EQ(data->getScoreList(), "520_2024_06_11");
}

} // namespace
