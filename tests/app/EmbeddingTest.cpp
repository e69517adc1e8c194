// The game as an embedder drives it: started through the embedding contract with a recording host and
// recording audio, stepped frame by frame, with the host's pad keys and the app's background events.

#include "platform/Embedding.h"

#include "actors/HeroSprite.h"
#include "app/EmbeddingOptions.h"
#include "app/PadKeys.h"
#include "engine/core/Director.h"
#include "platform/AdvertCode.h"
#include "platform/HostEntryPoints.h"
#include "platform/HostMethods.h"
#include "platform/RecordingHost.h"
#include "run/GameScene.h"
#include "tests/support/RunAssets.h"
#include "tests/support/TemporaryFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

class EmbeddingTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        assets = new testsupport::TemporaryFolder();
        testsupport::writeRunAssets(assets->path());
    }
    static void TearDownTestSuite() { delete assets; }

    void SetUp() override {
        _host.provideEveryGameMethod();
        EmbeddingOptions options;
        options.audio = AudioChoice::RECORDING;
        options.host = &_host;
        options.start = StartScene::RUN;
        configureEmbedding(options);
        ASSERT_EQ(tavoline_start(assets->path().c_str(), _data.path().c_str(), 960, 540), 1);
        ASSERT_NE(session(), nullptr);
    }
    void TearDown() override {
        tavoline_shutdown();
        configureEmbedding({});
    }

    static GameScene* session() {
        return dynamic_cast<GameScene*>(eng::Director::getInstance()->getRunningScene());
    }
    static HeroSprite* hero() { return session()->getMainLayer()->getHero(); }
    static void runFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            tavoline_frame();
        }
    }

    static testsupport::TemporaryFolder* assets;
    testsupport::TemporaryFolder _data;
    platform::RecordingHost _host;
};

testsupport::TemporaryFolder* EmbeddingTest::assets = nullptr;

TEST_F(EmbeddingTest, StartsARunAtTheDesignSizeAndTellsTheHost) {
    eng::Director* director = eng::Director::getInstance();
    EXPECT_EQ(director->getDesignResolutionSize().width, 960);
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60.0);
    EXPECT_TRUE(session()->_isPlaying);
    const platform::HostCall advert{platform::methods::ACTIVITY_CLASS, "info", platform::ADVERT_RUN_STARTS};
    ASSERT_FALSE(_host.calls().empty());
    EXPECT_EQ(_host.calls().front(), advert);
}

TEST_F(EmbeddingTest, PadKeysReachTheRunOnlyWhileItIsInPlay) {
    struct Case {
        const char* name;
        bool paused;
        int key;
        _HeroState expected;
    };
    const Case cases[] = {
        {"jump in play", false, PAD_KEY_JUMP, HERO_JUMP_ONE},
        {"jump while paused", true, PAD_KEY_JUMP, HERO_RUN},
        {"another key", false, 98, HERO_RUN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        runFrames(2);
        if (c.paused) {
            session()->DoPause();
        }
        platform::routePadKey(c.key);
        runFrames(1);
        EXPECT_EQ(hero()->getHeroState(), c.expected);
    }
}

TEST_F(EmbeddingTest, ATouchOnTheWindowMakesTheHeroineJump) {
    runFrames(2);
    tavoline_touch_began(0, 640, 300);
    tavoline_touch_ended(0, 640, 300);
    EXPECT_EQ(hero()->getHeroState(), HERO_RUN) << "touches wait for the frame's input step";
    runFrames(1);
    EXPECT_EQ(hero()->getHeroState(), HERO_JUMP_ONE);
}

TEST_F(EmbeddingTest, BackgroundStopsTheFrameLoopAndLeavesTheRunInPlay) {
    runFrames(3);
    eng::Director* director = eng::Director::getInstance();
    const std::uint64_t framesBefore = director->getFrameCount();

    tavoline_frame_loop_stopped();
    runFrames(5);
    EXPECT_EQ(director->getFrameCount(), framesBefore);
    EXPECT_TRUE(session()->_isPlaying);
    EXPECT_EQ(session()->getOperateFlag(), OPERATE_RESUME);

    tavoline_frame_loop_started();
    platform::routePadKey(PAD_KEY_JUMP);
    runFrames(2);
    EXPECT_EQ(director->getFrameCount(), framesBefore + 2);
    EXPECT_EQ(hero()->getHeroState(), HERO_JUMP_ONE) << "the run goes on where it stopped";
}

TEST_F(EmbeddingTest, ShutdownWritesTheSavedData) {
    runFrames(1);
    tavoline_shutdown();
    EXPECT_TRUE(std::filesystem::exists(_data.file("settings.json")));
    EXPECT_EQ(eng::Director::existing(), nullptr);
    // Calls after the shutdown find no game.
    tavoline_frame();
    platform::routePadKey(PAD_KEY_JUMP);
    EXPECT_EQ(eng::Director::existing(), nullptr);
}

} // namespace
