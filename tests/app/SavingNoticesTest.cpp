// What the player sees of their progress being saved: a notice over the screen when saving fails, when it
// works again, and when this copy of the game plays without saving. The game plays on the baked assets
// through the embedding, with its saves on disk at the end of each frame.

#include "app/SavingNotices.h"

#include "app/EmbeddingOptions.h"
#include "desktop/SharedScenario.h"
#include "engine/core/Director.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/SettingsStore.h"
#include "platform/Embedding.h"
#include "platform/RecordingHost.h"
#include "testing/AtomicFileFaults.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

#include <atomic>
#include <gtest/gtest.h>

namespace {

std::atomic<bool> diskFull{false};
bool failWhenTheDiskIsFull(eng::AtomicFileStep step, const std::string&) {
    return step != eng::AtomicFileStep::WRITE || !diskFull;
}

class SavingNoticesTest : public ::testing::Test {
protected:
    void SetUp() override { _host.provideEveryGameMethod(); }
    void TearDown() override {
        tavoline_shutdown();
        eng::setAtomicFileStepHook(nullptr);
        diskFull = false;
    }

    void start() {
        EmbeddingOptions options;
        options.audio = AudioChoice::NONE;
        options.host = &_host;
        options.savesSettleEachFrame = true;
        ASSERT_EQ(startEmbedding(options, desktop::SCENARIO_ASSETS, _data.path().c_str(), 1280, 720), 1);
    }
    static void frames(int count) {
        for (int i = 0; i < count; ++i) {
            tavoline_frame();
        }
    }
    static SavingNotices& notices() {
        return *dynamic_cast<SavingNotices*>(eng::Director::getInstance()->getOverlay());
    }

    platform::RecordingHost _host;
    testsupport::TemporaryFolder _data;
};

TEST_F(SavingNoticesTest, ASecondCopyOnTheDataFolderSaysOnScreenThatItPlaysWithoutSaving) {
    eng::SettingsStore firstCopy;
    ASSERT_TRUE(firstCopy.open(_data.path()));
    testsupport::LogCapture log;
    start();
    frames(1);
    EXPECT_EQ(notices().getShownPicture(), SavingNotices::NOT_SAVING_PICTURE);
    // Near the top of the screen, in its middle: 1280 x 720 shows 960 units across.
    ASSERT_EQ(notices().getChildren().size(), 1u);
    EXPECT_EQ(notices().getChildren()[0]->getPosition(),
              eng::Vec2(480, 540 - eng::NoticeLayer::BELOW_THE_TOP));
    const auto saidInTheLog = [&log] {
        const std::vector<std::string> lines = log.problems();
        return std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("plays without saving") != std::string::npos;
        });
    };
    EXPECT_EQ(saidInTheLog(), 1);

    // Saving stays off, and is not told again.
    tavoline_sound_key();
    frames(static_cast<int>(SavingNotices::NOT_SAVING_SECONDS * 60));
    EXPECT_EQ(notices().getShownPicture(), "") << "the notice goes after its time";
    tavoline_sound_key();
    frames(2);
    EXPECT_EQ(notices().getShownPicture(), "");
    EXPECT_EQ(saidInTheLog(), 1);
}

TEST_F(SavingNoticesTest, ASaveThatFailsIsToldAndSoIsTheNextThatWorks) {
    start();
    frames(1);
    EXPECT_EQ(notices().getShownPicture(), "") << "saving works: nothing to tell";

    eng::setAtomicFileStepHook(&failWhenTheDiskIsFull);
    diskFull = true;
    tavoline_sound_key(); // the sound setting is saved at once
    frames(2);
    EXPECT_EQ(notices().getShownPicture(), SavingNotices::SAVE_FAILED_PICTURE);
    // Every later save that fails while the disk stays full says nothing more.
    frames(static_cast<int>(SavingNotices::SAVE_FAILED_SECONDS * 60));
    tavoline_sound_key();
    frames(2);
    EXPECT_EQ(notices().getShownPicture(), "");

    diskFull = false;
    tavoline_sound_key();
    frames(2);
    EXPECT_EQ(notices().getShownPicture(), SavingNotices::SAVE_WORKS_PICTURE);
}

} // namespace
