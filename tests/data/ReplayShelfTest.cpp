// The rank list's replays beside the saved data: each finished run that makes the list keeps its replay
// with its row, written in the score's save and gone when the row drops off; nothing else in the folder
// is touched, and an old save without replays reads as rows without them.

#include "data/ReplayShelf.h"

#include "data/ScoreList.h"
#include "data/SpriteData.h"
#include "tests/support/SavedDataTest.h"
#include "tests/support/TemporaryFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>

namespace {

namespace fs = std::filesystem;

class ReplayShelfTest : public testsupport::SavedDataTest {
protected:
    void SetUp() override {
        SavedDataTest::SetUp();
        store().open(folder.path());
    }

    // A finished run of `score` with a replay whose bytes name it.
    static void finishRun(int score) {
        SpriteData::sharedSpriteData()->apply(
            {.enteredScore = score,
             .replay = "replay of " + std::to_string(score) + " #" + std::to_string(++runs)});
    }

    // The replay each row reads, lowest row first; "" for a row without one.
    std::vector<std::string> rowReplays() const {
        const ReplayShelf shelf = ReplayShelf::besideSavedData();
        std::vector<std::string> replays;
        for (const std::string& file : shelf.filesFor(SpriteData::sharedSpriteData()->getScoreArray())) {
            replays.push_back(file.empty() ? "" : shelf.read(file).value_or("unreadable"));
        }
        return replays;
    }

    std::set<std::string> filesInFolder() const {
        std::set<std::string> names;
        for (const fs::directory_entry& file : fs::directory_iterator(folder.file(ReplayShelf::FOLDER))) {
            names.insert(file.path().filename().string());
        }
        return names;
    }

    testsupport::TemporaryFolder folder;
    static inline int runs = 0;
};

TEST_F(ReplayShelfTest, EachRowKeepsItsRunsReplayUntilItDropsOff) {
    runs = 0;
    finishRun(300);
    finishRun(100);
    finishRun(300);
    EXPECT_EQ(rowReplays(),
              (std::vector<std::string>{"replay of 100 #2", "replay of 300 #1", "replay of 300 #3"}));
    EXPECT_EQ(filesInFolder(), (std::set<std::string>{"100_2024_06_11-1.replay", "300_2024_06_11-1.replay",
                                                      "300_2024_06_11-2.replay"}));

    for (int score = 400; score < 1100; score += 100) {
        finishRun(score);
    }
    ASSERT_EQ(SpriteData::sharedSpriteData()->getScoreArray().size(), ScoreList::MAX_ENTRIES);
    finishRun(50);   // too low for a full list: no row, no replay
    finishRun(350);  // drops the 100
    finishRun(2000); // drops the older 300: its newer twin keeps its own replay
    const std::vector<std::string> replays = rowReplays();
    EXPECT_EQ(replays.front(), "replay of 300 #3");
    EXPECT_EQ(replays.back(), "replay of 2000 #13");
    EXPECT_EQ(filesInFolder().size(), ScoreList::MAX_ENTRIES);
    EXPECT_FALSE(filesInFolder().contains("100_2024_06_11-1.replay"));
    EXPECT_FALSE(filesInFolder().contains("300_2024_06_11-1.replay"));
    EXPECT_FALSE(filesInFolder().contains("50_2024_06_11-1.replay"));
}

// A game stopped between the replay's write and the score's save leaves a staged file: no row reads it,
// and the next score takes it away. Files of other names stay.
TEST_F(ReplayShelfTest, AStagedReplayIsNoRowsAndOtherFilesAreLeftAlone) {
    runs = 0;
    finishRun(300);
    const ReplayShelf shelf = ReplayShelf::besideSavedData();
    EXPECT_EQ(shelf.stage("300_2024_06_11", "a run the save never held"), "300_2024_06_11-2.replay");
    folder.write(std::string(ReplayShelf::FOLDER) + "/notes.txt", "the player's own");
    EXPECT_EQ(rowReplays(), std::vector<std::string>{"replay of 300 #1"});

    finishRun(200);
    EXPECT_EQ(rowReplays(), (std::vector<std::string>{"replay of 200 #2", "replay of 300 #1"}));
    EXPECT_EQ(filesInFolder(),
              (std::set<std::string>{"200_2024_06_11-1.replay", "300_2024_06_11-1.replay", "notes.txt"}));
}

TEST_F(ReplayShelfTest, AnOldSavesRowsHaveNoReplays) {
    SpriteData::sharedSpriteData()->apply({.enteredScore = 700});
    SpriteData::sharedSpriteData()->saveScore(800);
    EXPECT_EQ(rowReplays(), (std::vector<std::string>{"", ""}));
    runs = 0;
    finishRun(800);
    EXPECT_EQ(rowReplays(), (std::vector<std::string>{"", "", "replay of 800 #1"}))
        << "the newest row of an entry takes the newest replay";
}

// A copy of the game that plays without saving (another copy saves in the folder) keeps no replay either.
TEST_F(ReplayShelfTest, ACopyThatDoesNotSaveKeepsNoReplay) {
    runs = 0;
    finishRun(300);
    store().stopSaving("another copy saves here");
    finishRun(400);
    EXPECT_EQ(filesInFolder(), std::set<std::string>{"300_2024_06_11-1.replay"});
}

// The stand-in of a replay holds what the replayed run began with and the player's sound; what the run
// changes is never written, and the player's data comes back as it was.
TEST_F(ReplayShelfTest, TheStandInOfAReplayWritesNothingAndGivesThePlayersDataBack) {
    runs = 0;
    SpriteData::sharedSpriteData()->apply({.coin = 5});
    SpriteData::sharedSpriteData()->setSound(false);
    SpriteData::sharedSpriteData()->flush();
    const std::string savedBefore = folder.read("settings.json");
    const int coinsBefore = SpriteData::sharedSpriteData()->getCoin();

    ReplayStart start;
    start.coins = 1600;
    start.callBooks = 2;
    start.highScore = 900;
    start.lastLoadDate = "2024_06_10";
    SpriteData::standInFor(start);
    SpriteData* standIn = SpriteData::sharedSpriteData();
    EXPECT_TRUE(SpriteData::isStandingIn());
    EXPECT_EQ(standIn->getCoin(), 1600);
    EXPECT_EQ(standIn->getCallBookNumber(), 2);
    EXPECT_EQ(standIn->getHighScore(), 900);
    EXPECT_EQ(standIn->getLastLoadDate(), "2024_06_10");
    EXPECT_FALSE(standIn->getSound()) << "the player's sound setting";
    EXPECT_TRUE(standIn->apply({.coin = 40,
                                .callBookNumber = -1,
                                .highScore = 1000,
                                .enteredScore = 1000,
                                .replay = "the replayed run"}));
    standIn->setGameTimes(99);
    standIn->flush();
    EXPECT_EQ(standIn->getCoin(), 1640);

    SpriteData::endStandIn();
    EXPECT_FALSE(SpriteData::isStandingIn());
    EXPECT_EQ(SpriteData::sharedSpriteData()->getCoin(), coinsBefore);
    EXPECT_TRUE(SpriteData::sharedSpriteData()->getScoreArray().empty());
    EXPECT_EQ(folder.read("settings.json"), savedBefore);
    EXPECT_FALSE(fs::exists(folder.file(ReplayShelf::FOLDER)));
}

} // namespace
