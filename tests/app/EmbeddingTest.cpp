// The game as an embedder drives it: started through the embedding contract with a recording host and
// recording audio, stepped frame by frame, with the host's pad keys and the app's background events.

#include "platform/Embedding.h"

#include "actors/HeroSprite.h"
#include "app/EmbeddingOptions.h"
#include "app/HostEntryRoutes.h"
#include "app/PadKeys.h"
#include "data/SpriteData.h"
#include "engine/core/Director.h"
#include "engine/services/Audio.h"
#include "hud/ControlLayer.h"
#include "platform/AdvertCode.h"
#include "platform/HostMethods.h"
#include "platform/RecordingHost.h"
#include "run/GameScene.h"
#include "run/SessionOptions.h"
#include "testing/FrameTrace.h"
#include "testing/TestingEntryPoints.h"
#include "tests/support/HudAssets.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RunAssets.h"
#include "tests/support/TemporaryFolder.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// Runs a whole game per test on one set of assets shared by the suite, with a data folder and a
// recording host for each test. SetUp() and TearDown() are also called by hand to restart the game
// within a test; the data folder and the host are members, so saved settings and recorded calls
// carry over such a restart.
class EmbeddingTest : public ::testing::Test {
protected:
    // The assets are written once for the suite, and they have to be there before the first
    // SetUp() starts a game on them.
    static void SetUpTestSuite() {
        assets = new testsupport::TemporaryFolder();
        testsupport::writeRunAssets(assets->path());
        testsupport::writeHudAssets(assets->path());
    }
    static void TearDownTestSuite() { delete assets; }

    void SetUp() override {
        // The host is given its methods before the start, because the game already calls it while
        // starting.
        _host.provideEveryGameMethod();
        EmbeddingOptions options;
        options.audio = AudioChoice::RECORDING;
        options.host = &_host;
        options.start = StartScene::RUN;
        ASSERT_EQ(startEmbedding(options, assets->path().c_str(), _data.path().c_str(), 960, 540), 1);
        ASSERT_NE(session(), nullptr);
    }
    // Some tests have shut the game down themselves by the time this runs, so a second shutdown
    // has to be harmless.
    void TearDown() override { tavoline_shutdown(); }

    // Looked up afresh on each call, since a restart replaces the scene and a kept pointer would
    // refer to the old one. The cast gives null when the running scene is not a run, which is what
    // SetUp() checks for.
    static GameScene* session() {
        return dynamic_cast<GameScene*>(eng::Director::getInstance()->getRunningScene());
    }
    static HeroSprite* hero() { return session()->getMainLayer()->getHero(); }
    // A fresh game two frames into its run, paused when asked (the dialog settled: it takes keys).
    void restartRun(bool paused) {
        TearDown();
        SetUp();
        runFrames(2);
        if (paused) {
            session()->DoPause();
            // The pause dialog needs these frames before it accepts keys; a key sent earlier would
            // say nothing about how a paused run treats it.
            runFrames(DIALOG_SETTLING_FRAMES);
        }
    }
    // 18 frames at 60 a second are 0.3 s.
    static constexpr int DIALOG_SETTLING_FRAMES = 18;
    static void runFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            tavoline_frame();
        }
    }

    // A static pointer, because the suite's set-up and tear-down run without a test object.
    static testsupport::TemporaryFolder* assets;
    testsupport::TemporaryFolder _data;
    platform::RecordingHost _host;
};

testsupport::TemporaryFolder* EmbeddingTest::assets = nullptr;

// The advert has to be the very first call the host gets, so the front of the list is compared
// instead of searching for it. The check for an empty list comes before, since front() needs an
// entry.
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
        // Each case gets a new game, so a jump begun in one case cannot show up in the next.
        restartRun(c.paused);
        routePadKey(c.key);
        runFrames(1);
        EXPECT_EQ(hero()->getHeroState(), c.expected);
    }
}

TEST_F(EmbeddingTest, TheCallBookKeyUsesABookAndSendsTheEagleOnlyWhileTheRunIsInPlay) {
    struct Case {
        const char* name;
        bool paused;
        int booksLeft;
    };
    const Case cases[] = {{"in play", false, 1}, {"paused", true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restartRun(c.paused);
        // Set after the restart, so that both cases begin with two books whatever the new session
        // started with.
        SpriteData::sharedSpriteData()->setCallBookNumber(2);
        routePadKey(PAD_KEY_CALL_BOOK);
        // Checked without stepping a frame: the key spends the book during the call itself, going
        // from 2 to 1, or leaves both when the run is paused.
        EXPECT_EQ(SpriteData::sharedSpriteData()->getCallBookNumber(), c.booksLeft);
        EXPECT_EQ(session()->getMainLayer()->getIsCallBookFlying(), !c.paused) << "the eagle flies";
    }
}

TEST_F(EmbeddingTest, TheTestingHurtReachesTheRunOnlyWhileItIsInPlay) {
    struct Case {
        const char* name;
        bool paused;
        const char* dialogAfter;
    };
    const Case cases[] = {{"in play", false, "revive"}, {"paused", true, "pause"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restartRun(c.paused);
        // The paused case expects the pause dialog to be still up after the wait: the hurt is
        // dropped, not kept for later. In play it ends with the revive dialog.
        tavoline_testing_hero_dies();
        runFrames(120); // her dying animation is over well before
        EXPECT_STREQ(session()->getShownDialogName(), c.dialogAfter);
    }
}

// The embedder gives the focus keys their other meaning (the desktop jumps) only when the game answers 0.
TEST_F(EmbeddingTest, TheFocusKeysAreTheDialogsOnlyWhileOneShows) {
    // An answer of 1 means that the game took the key and 0 that the embedder may use it. The move
    // comes first and the press second, and the dialog must still be open after both.
    for (bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused" : "in play");
        restartRun(paused);
        EXPECT_EQ(tavoline_focus_move(TAVOLINE_FOCUS_UP), paused ? 1 : 0);
        EXPECT_EQ(tavoline_focus_press(), paused ? 1 : 0);
        EXPECT_EQ(session()->getShownDialogName(), std::string(paused ? "pause" : ""))
            << "the first keys show the focus and press nothing";
    }
    // The loop ends on its paused case, where a known direction was answered with 1. The 0 here is
    // therefore due to the direction and not to a missing dialog.
    EXPECT_EQ(tavoline_focus_move(99), 0) << "an unknown direction";
}

TEST_F(EmbeddingTest, TheTraceShowsTheRunTheDialogOnShowAndTheBossBar) {
    runFrames(6);
    const nlohmann::json playing = nlohmann::json::parse(describeFrame(6));
    std::vector<std::string> keys;
    for (const auto& [key, value] : playing.items()) {
        keys.push_back(key);
    }
    // nlohmann sorts an object's keys: compare as sets, and the text for the writing order.
    const std::vector<std::string> expectedKeys = {
        "frame",  "scene",      "focus",     "score",    "stage",     "scenery", "speed",    "ground",
        "hero",   "invincible", "killCount", "killKind", "killIcons", "kills",   "monsters", "shells",
        "bosses", "eagle",      "coins",     "runCoins", "paused",    "dialog",  "progress", "bossHp"};
    // Equal counts, together with finding every expected key in the text below, catch an added key
    // as well as a lost one.
    EXPECT_EQ(keys.size(), expectedKeys.size());
    const std::string text = describeFrame(6);
    std::size_t previous = 0;
    for (const std::string& key : expectedKeys) {
        // This finds the first place the key is written, inside nested objects too. A nested key
        // that reuses a later top-level name could therefore upset the order check.
        const std::size_t at = text.find("\"" + key + "\":");
        ASSERT_NE(at, std::string::npos) << key;
        EXPECT_GE(at, previous) << key << " out of order";
        previous = at;
    }
    EXPECT_EQ(playing["score"], 1) << "a point every 6 frames";
    EXPECT_EQ(playing["dialog"], "");
    EXPECT_EQ(playing["paused"], false);
    EXPECT_TRUE(playing["bossHp"].is_null()) << "no boss bar on show";

    ControlLayer* hud = session()->getControlLayer();
    // The bar has to be put on show before its value counts: with no bar the trace writes null, as
    // checked above.
    hud->showHp(1);
    hud->setBossHp(0.5f);
    session()->DoPause();
    // No frame is stepped in between. The trace reads the state at the moment of the call, and the
    // frame number is simply what the caller passes.
    const nlohmann::json paused = nlohmann::json::parse(describeFrame(7));
    EXPECT_EQ(paused["dialog"], "pause");
    EXPECT_EQ(paused["paused"], true);
    // 0.5 is exact both in binary and in a few decimals, so writing and parsing it cannot change
    // the value.
    EXPECT_DOUBLE_EQ(paused["bossHp"].get<double>(), 0.5);
}

TEST_F(EmbeddingTest, AnInvulnerableStartLastsUntilTheShutdown) {
    EXPECT_FALSE(sessionOptions().invulnerable) << "a player's game";
    // The game is started by hand here because SetUp() leaves the option at its default, and the
    // option has to be in place before the session is made.
    TearDown();
    _host.provideEveryGameMethod();
    EmbeddingOptions options;
    options.audio = AudioChoice::RECORDING;
    options.host = &_host;
    options.start = StartScene::RUN;
    options.invulnerable = true;
    ASSERT_EQ(startEmbedding(options, assets->path().c_str(), _data.path().c_str(), 960, 540), 1);
    EXPECT_TRUE(sessionOptions().invulnerable);
    ASSERT_NE(session(), nullptr);
    MainLayer& world = *session()->getMainLayer();
    // A boss's hurt is applied straight to the combat code, without waiting for an actual
    // collision.
    world.getCombat().hurt(HURT_BY_BOSS);
    EXPECT_FALSE(world.getHero()->isDying()) << "the session plays by the options it was made with";
    tavoline_shutdown();
    // The option has to be gone after the shutdown, or the next game in the same process would
    // inherit it.
    EXPECT_FALSE(sessionOptions().invulnerable);
    // Leaves a normal game running for TearDown() to close.
    SetUp();
}

// A surface without pixels (a window system's passing report of a minimised window, say) changes nothing: the
// screen keeps the shape of the last surface that had pixels.
TEST_F(EmbeddingTest, ASurfaceWithoutPixelsKeepsTheLastShape) {
    const eng::Vec2 middle{480, 270};
    resizeEmbeddingSurface(1024, 768);
    const eng::Vec2 shown = designToSurfacePixels(middle);
    // The centre of the design size maps to the centre of the surface, 1024/2 = 512 and 768/2 =
    // 384, although the two differ in shape.
    EXPECT_EQ(shown, eng::Vec2(512, 384));
    struct Case {
        int width;
        int height;
    };
    // Either side being zero or negative is enough to make a size count as having no pixels, so
    // each side is tried alone.
    for (const Case c : {Case{0, 768}, Case{1024, 0}, Case{0, 0}, Case{-1024, 768}, Case{1024, -768}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        resizeEmbeddingSurface(c.width, c.height);
        EXPECT_EQ(designToSurfacePixels(middle), shown);
        // A frame must still run while such a size is being reported.
        runFrames(1);
    }
    // A proper size is accepted again afterwards, so the ignored reports have not locked the
    // surface.
    resizeEmbeddingSurface(960, 540);
    EXPECT_EQ(designToSurfacePixels(middle), middle);
}

TEST_F(EmbeddingTest, ATouchOnTheWindowMakesTheHeroineJump) {
    runFrames(20); // once the run has settled, 0.3 s after it shows
    // The surface has the design size of 960 x 540, so these pixel positions are design positions
    // as well. Both halves of the tap arrive before the next frame, and the jump must not get lost
    // for that.
    tavoline_touch_began(0, 640, 300);
    tavoline_touch_ended(0, 640, 300);
    EXPECT_EQ(hero()->getHeroState(), HERO_RUN) << "touches wait for the frame's input step";
    runFrames(1);
    EXPECT_EQ(hero()->getHeroState(), HERO_JUMP_ONE);
}

TEST_F(EmbeddingTest, BackgroundStopsTheFrameLoopAndLeavesTheRunInPlay) {
    runFrames(3);
    eng::Director* director = eng::Director::getInstance();
    // The director's own count is compared, because tavoline_frame() can still be called while the
    // loop is stopped and must then do nothing.
    const std::uint64_t framesBefore = director->getFrameCount();

    tavoline_frame_loop_stopped();
    runFrames(5);
    EXPECT_EQ(director->getFrameCount(), framesBefore);
    EXPECT_TRUE(session()->_isPlaying);
    // Going to the background does not pause the run: the flag and the playing state are
    // unchanged, and no dialog has to be closed on return.
    EXPECT_EQ(session()->getOperateFlag(), OPERATE_RESUME);

    tavoline_frame_loop_started();
    routePadKey(PAD_KEY_JUMP);
    runFrames(2);
    // Only the two new frames are added; the five asked for while stopped are not made up later.
    EXPECT_EQ(director->getFrameCount(), framesBefore + 2);
    EXPECT_EQ(hero()->getHeroState(), HERO_JUMP_ONE) << "the run goes on where it stopped";
}

// The desktop's P and a lost window focus: the pause key pauses and resumes, the loss of attention only
// pauses, and neither touches a run that is dead (its revive dialog shows) or an app in the background.
TEST_F(EmbeddingTest, ThePauseKeyPausesAndResumesAndALostFocusPausesARunInPlay) {
    struct Case {
        const char* name;
        std::function<void()> before;
        std::function<int()> key;
        int answered;
        const char* dialogAfter;
    };
    const auto dead = [] {
        tavoline_testing_hero_dies();
        runFrames(120);
    };
    const auto paused = [] { session()->DoPause(); };
    const auto pauseKey = [] { return tavoline_pause_key(); };
    const auto attentionLost = [] {
        tavoline_attention_lost();
        // The call for lost attention returns nothing to test, so this constant only fills the
        // table's answered column. The pause key's own answer is 1 when it acted and 0 when it
        // left a dead run alone.
        return 1;
    };
    const Case cases[] = {
        {"P in play", [] {}, pauseKey, 1, "pause"},
        {"P while paused", paused, pauseKey, 1, ""},
        {"P once she is dead", dead, pauseKey, 0, "revive"},
        {"focus lost in play", [] {}, attentionLost, 1, "pause"},
        {"focus lost while paused", paused, attentionLost, 1, "pause"},
        {"focus lost once she is dead", dead, attentionLost, 1, "revive"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restartRun(false);
        // Brings the run into the state the case needs. It follows the restart, so pauses and
        // deaths do not pile up from case to case.
        c.before();
        // Cleared after the preparation, so the start, an earlier pause or a death does not count
        // towards the limit of one call below.
        _host.clearCalls();
        EXPECT_EQ(c.key(), c.answered);
        EXPECT_STREQ(session()->getShownDialogName(), c.dialogAfter);
        // The run is in play exactly when no dialog shows, which ties the two states together in
        // every case.
        EXPECT_EQ(session()->_isPlaying, std::string(c.dialogAfter).empty());
        EXPECT_LE(_host.calls().size(), 1u) << "at most the one advert of a pause or a resume";
    }
}

TEST_F(EmbeddingTest, TheSoundKeySwitchesMusicAndEffectsTogetherAndIsSaved) {
    runFrames(2);
    ASSERT_TRUE(SpriteData::sharedSpriteData()->getSound());
    eng::Audio& audio = eng::Audio::getInstance();
    // The key answers with the new state, 0 for off and 1 for on, and each press flips music and
    // effects together.
    EXPECT_EQ(tavoline_sound_key(), 0);
    EXPECT_FALSE(SpriteData::sharedSpriteData()->getSound());
    EXPECT_TRUE(audio.isMusicMuted());
    EXPECT_FALSE(audio.areEffectsEnabled());
    EXPECT_EQ(tavoline_sound_key(), 1);
    EXPECT_TRUE(audio.areEffectsEnabled());
    EXPECT_FALSE(audio.isMusicMuted());
    // The third press leaves the sound off before the shutdown. A new data folder starts with it
    // on, so finding it off afterwards can only come from the saved setting.
    EXPECT_EQ(tavoline_sound_key(), 0);
    tavoline_shutdown();
    SetUp(); // the same data folder
    EXPECT_FALSE(SpriteData::sharedSpriteData()->getSound()) << "remembered with the saved sound setting";
    EXPECT_TRUE(audio.isMusicMuted()) << "the new session's music stays silent";
}

// The settings file has to exist once the shutdown returns, without a separate save call. The
// later calls must neither fail nor bring a director back.
TEST_F(EmbeddingTest, ShutdownWritesTheSavedData) {
    runFrames(1);
    tavoline_shutdown();
    EXPECT_TRUE(std::filesystem::exists(_data.file("settings.json")));
    EXPECT_EQ(eng::Director::existing(), nullptr);
    // Calls after the shutdown find no game.
    tavoline_frame();
    routePadKey(PAD_KEY_JUMP);
    EXPECT_EQ(eng::Director::existing(), nullptr);
}

// A game started on assets it cannot read would play a black screen: the start fails, with one line
// naming the folder, and the calls after it find no game.
TEST(EmbeddingStartTest, AnAssetsFolderThatIsMissingOrNoFolderFailsTheStart) {
    // Outside the fixture, so no game is running when the start is tried and a null director
    // afterwards means that none was made.
    testsupport::TemporaryFolder work;
    testsupport::TemporaryFolder data;
    work.write("a-file", "not a folder");
    struct Case {
        const char* name;
        std::string folder;
        const char* why;
    };
    const Case cases[] = {
        {"a missing folder", work.file("missing"), "does not exist"},
        {"a file", work.file("a-file"), "is not a folder"},
        {"no folder named", "", "is not named"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::LogCapture log;
        EXPECT_EQ(tavoline_start(c.folder.c_str(), data.path().c_str(), 960, 540), 0);
        ASSERT_EQ(log.problems().size(), 1u);
        // The log line is expected to hold the folder in quotes followed directly by the reason,
        // such as "…/a-file" is not a folder, so each cause of failure is told apart.
        EXPECT_NE(log.problems()[0].find("\"" + c.folder + "\" " + c.why), std::string::npos)
            << log.problems()[0];
        tavoline_frame();
        EXPECT_EQ(eng::Director::existing(), nullptr) << "no game was started";
        // A shutdown after a failed start has nothing to close, yet an embedder may well call it,
        // and the next case must be able to try a start again.
        tavoline_shutdown();
    }
}

} // namespace
