// A player's way through every kind of change the saved data sees, played by the real game: the first
// start, two purchases (as the shop makes them), a run that puts on a shield, is revived with a feather
// and with coins and ends, then a second run that collects the daily award and ends. A reference run
// records every file the way writes, and that each purchase, revive and game over writes once. Then a
// child process plays the way and is killed at one step of one flush; the next child one step later,
// until a child gets through. What each kill leaves must load without a doubt and be exactly one of the
// files the way writes, in their order: never a mix of two, so no count is lost, nothing is paid twice
// and the best score always covers the list.

#include "data/ScoreList.h"
#include "data/SpriteData.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/SettingsStore.h"
#include "testing/AtomicFileFaults.h"
#include "tests/support/BakedLayout.h"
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

// What the reference run writes: each settings file as it is renamed into place, and after each change
// of the way, how many files were written so far.
struct Written {
    std::vector<std::string> files;
    std::vector<std::pair<std::string, std::size_t>> changes;
};
Written* written = nullptr;

bool recordWrite(eng::AtomicFileStep step, const std::string& path) {
    if (step == eng::AtomicFileStep::RENAME && path.ends_with(eng::SettingsStore::FILE_NAME)) {
        written->files.push_back(testsupport::readBytes(eng::temporaryPathFor(path)));
    }
    return true;
}

void changed(const char* change) {
    if (written) {
        written->changes.emplace_back(change, written->files.size());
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
    changed("first start");
    data->apply({.coin = -300, .shellNumber = 1});
    changed("a purchase");
    data->apply({.coin = -1500, .resurgenceNumber = 1});
    changed("a purchase");
}

class SavedDataKillTest : public testsupport::SessionTest {
protected:
    void play(const std::string& folder) {
        keepHeroUnhurt(); // she dies where the way says, and nowhere else
        startIn(folder, &buyAShieldAndAFeather);
        changed("a run's start"); // the shield put on, the first game's day noted
        dieAndTap(DialogButtonAt::FIRST_Y);
        changed("a revive"); // with the feather
        dieAndTap(DialogButtonAt::FIRST_Y);
        changed("a revive"); // with coins
        dieAndTap(DialogButtonAt::SECOND_Y);
        changed("a game over");
        settle();
        tap(dialogButton(DialogButtonAt::SECOND_Y)); // play again
        step();
        changed("a run's start");
        dieAndTap(DialogButtonAt::SECOND_Y);
        changed("a game over");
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
    Written reference;
    {
        TemporaryFolder folder(TemporaryFolder::inMemory());
        written = &reference;
        eng::setAtomicFileStepHook(&recordWrite);
        play(folder.path());
        eng::setAtomicFileStepHook(nullptr);
        written = nullptr;
    }
    // Each purchase, revive and game over is one write. A run's start writes what it uses up and notes,
    // the shield and the day apart, or nothing.
    for (std::size_t i = 1; i < reference.changes.size(); ++i) {
        const auto& [change, writes] = reference.changes[i];
        const std::size_t own = writes - reference.changes[i - 1].second;
        if (change != "a run's start") {
            EXPECT_EQ(own, 1u) << change << " (change " << i << ") is written in " << own << " writes";
        }
    }
    std::vector<SavedValues> sets;
    for (const std::string& file : reference.files) {
        TemporaryFolder folder(TemporaryFolder::inMemory());
        folder.write(eng::SettingsStore::FILE_NAME, file);
        sets.push_back(load(folder.path()));
    }
    ASSERT_EQ(reference.changes.size(), 9u);
    EXPECT_EQ(sets[reference.changes[3].second - 1].shellNumber, 0) << "the run put the shield on";
    EXPECT_EQ(sets[reference.changes[4].second - 1].resurgenceNumber, 0) << "the feather revived her";
    EXPECT_FALSE(sets.back().isFirstTime);
    EXPECT_EQ(ScoreList::split(sets.back().scoreList).size(), 2u);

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
    // Seven steps to each write.
    EXPECT_EQ(kills, static_cast<int>(sets.size()) * 7);
    EXPECT_EQ(lastSet, sets.size() - 1);
}

} // namespace
