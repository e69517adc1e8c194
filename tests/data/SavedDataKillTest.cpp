// A player's way through every kind of change the saved data sees, played by the real game: the first
// start, two purchases (as the shop makes them), a run that puts on a shield, is revived with a feather
// and with coins and ends, then a second run that collects the daily award and ends. A child process
// plays the way and is killed at one step of one flush; the next child one step later, until a child gets
// through. What each kill leaves must load without a doubt and be exactly one of the sets the way passes
// through, never a mix of two: so no count is lost, nothing is paid twice and the best score always
// covers the list.

#include "data/ScoreList.h"
#include "data/SpriteData.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/SettingsStore.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SavedValues.h"
#include "tests/support/SessionTest.h"
#include "tests/support/TemporaryFolder.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using testsupport::DialogButtonAt;
using testsupport::SavedValues;
using testsupport::TemporaryFolder;

// The sets the way passes through, while the reference run records them.
std::vector<SavedValues>* recording = nullptr;
void record() {
    if (recording) {
        recording->push_back(SavedValues::of(*SpriteData::sharedSpriteData()));
    }
}

// The child dies before this step of the atomic writer (counted over the whole way).
int killAtStep = 0;
bool killWhenDue(eng::AtomicFileStep, const std::string&) {
    static int steps = 0;
    if (++steps == killAtStep) {
        ::raise(SIGKILL);
    }
    return true;
}

void buyAShieldAndAFeather() {
    SpriteData* data = SpriteData::sharedSpriteData(); // the first start writes the new player's set
    record();
    data->apply({.coin = -300, .shellNumber = 1});
    record();
    data->apply({.coin = -1500, .resurgenceNumber = 1});
    record();
}

class SavedDataKillTest : public testsupport::SessionTest {
protected:
    void play(const std::string& folder) {
        startIn(folder, &buyAShieldAndAFeather);
        record(); // the run put on the shield
        dieAndTap(DialogButtonAt::FIRST_Y);
        record(); // revived with the feather
        dieAndTap(DialogButtonAt::FIRST_Y);
        record(); // revived with coins
        dieAndTap(DialogButtonAt::SECOND_Y);
        record();                                    // the first run is over
        tap(dialogButton(DialogButtonAt::SECOND_Y)); // play again
        step();
        record(); // the second run collected the daily award
        dieAndTap(DialogButtonAt::SECOND_Y);
        record(); // the second run is over
        finish();
    }

    // The heroine of the running session dies a while into the run and the revive dialog's button at
    // `y` is pressed.
    void dieAndTap(float y) {
        step(30);
        dynamic_cast<GameScene*>(eng::Director::getInstance()->getRunningScene())
            ->getMainLayer()
            ->startDying();
        step(60);
        tap(dialogButton(y));
    }

    static SavedValues load(const std::string& folder) {
        eng::SettingsStore::getInstance().open(folder);
        const SavedValues values = SavedValues::of(*SpriteData::sharedSpriteData());
        SpriteData::purge();
        eng::SettingsStore::getInstance().purge();
        return values;
    }
};

TEST_F(SavedDataKillTest, AKillAtEveryStepOfEveryFlushLeavesTheOldSetOrTheNew) {
    std::vector<SavedValues> sets;
    {
        TemporaryFolder folder;
        recording = &sets;
        play(folder.path());
        recording = nullptr;
    }
    ASSERT_EQ(sets.size(), 9u);
    EXPECT_EQ(sets[3].shellNumber, 0) << "the run put the shield on";
    EXPECT_EQ(sets[4].resurgenceNumber, 0) << "the feather revived her";
    EXPECT_EQ(sets[5].coin, sets[4].coin - 1500) << "coins revived her";
    EXPECT_FALSE(sets[6].isFirstTime);
    EXPECT_EQ(sets[7].lastLoadDate, "2024_06_11");
    EXPECT_EQ(ScoreList::split(sets[8].scoreList).size(), 2u);

    std::size_t lastSet = 0;
    int kills = 0;
    for (int step = 1;; ++step) {
        SCOPED_TRACE("killed before step " + std::to_string(step));
        TemporaryFolder folder(TemporaryFolder::inMemory());
        const pid_t child = ::fork();
        ASSERT_GE(child, 0) << "fork failed";
        if (child == 0) {
            eng::setLogLevel(eng::LogLevel::Silent);
            killAtStep = step;
            eng::setAtomicFileStepHook(&killWhenDue);
            play(folder.path());
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        if (WIFEXITED(status)) {
            // This child got through: every step of every flush has had its kill.
            EXPECT_EQ(WEXITSTATUS(status), 0);
            break;
        }
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child died otherwise";
        ++kills;

        testsupport::LogCapture log;
        const SavedValues loaded = load(folder.path());
        EXPECT_TRUE(log.problems().empty()) << ::testing::PrintToString(log.problems());
        EXPECT_FALSE(
            std::filesystem::exists(folder.file(std::string(eng::SettingsStore::FILE_NAME) + ".broken-1")));
        EXPECT_GE(loaded.highScore, ScoreList::best(loaded.scoreList));
        EXPECT_EQ(loaded.isFirstTime, loaded.scoreList.empty())
            << "the first run ends with its score entered";
        const auto found = std::find(sets.begin(), sets.end(), loaded);
        ASSERT_NE(found, sets.end()) << "a set the way never passes through: " << loaded;
        const auto index = static_cast<std::size_t>(found - sets.begin());
        EXPECT_GE(index, lastSet) << "a later kill left an older set";
        lastSet = index;
    }
    // Nine flushes of seven steps each.
    EXPECT_EQ(kills, 9 * 7);
    EXPECT_EQ(lastSet, sets.size() - 1);
}

} // namespace
