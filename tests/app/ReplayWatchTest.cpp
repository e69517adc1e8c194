// A replay watched from the rank list, through the embedding on the baked assets: its run plays in the
// run's own scene with the recorded inputs and none of the player's, at 1x, 2x or 4x, paused, and Back to
// the rank list; and nothing of it reaches the saved data or the host's adverts.

#include "app/HostEntryRoutes.h"
#include "app/InputRouter.h"
#include "app/PadKeys.h"
#include "app/SavingNotices.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "engine/ui/KeyFocus.h"
#include "engine/ui/NoticeLayer.h"
#include "frontend/CoverScene.h"
#include "frontend/RankListUI.h"
#include "frontend/ShopScene.h"
#include "hud/OverDialog.h"
#include "hud/ReplayOverlay.h"
#include "hud/ReviveDialog.h"
#include "run/GameScene.h"
#include "testing/TestingEntryPoints.h"
#include "tests/frontend/FrontEndTest.h"
#include "tests/support/MadeReplays.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

constexpr int SCORE = 7;
constexpr std::uint64_t FRAMES = 300;
constexpr eng::Vec2 GIVE_UP{480, 185};

// She dies at once, and the player gives up in the revive dialog: the run pays its coins and enters its
// score, in the stand-in.
std::vector<ReplayEvent> diesAndGivesUp() {
    return {{5, ReplayInput::PAD_KEY, PAD_KEY_CALL_BOOK, {}},
            {30, ReplayInput::HERO_DIES, 0, {}},
            {200, ReplayInput::TOUCH_BEGAN, 1, GIVE_UP},
            {200, ReplayInput::TOUCH_ENDED, 1, GIVE_UP}};
}

class ReplayWatchTest : public testsupport::FrontEndTest {
protected:
    void openTheRankListWithAReplay() {
        saved().setScoreList(std::to_string(SCORE) + "_2024_01_01,100_2023_12_30");
        saved().flush();
        testsupport::shelveReplay(
            data(), std::to_string(SCORE) + "_2024_01_01",
            ReplayFile::encode(testsupport::madeReplay(SCORE, FRAMES, diesAndGivesUp())));
        press(BaseUIScene::SETTINGS_TAG);
        press(BaseUIScene::RANK_TAG, widget(BaseUIScene::SETTINGS_PANEL_TAG));
        ASSERT_EQ(sceneName(), "rank");
    }

    // The Watch button of the run's row (the second best), then the frame the watch starts in: the run's
    // first.
    void watch() {
        press(RankListUI::WATCH_TAG_BASE + 2);
        ASSERT_NE(watching(), nullptr);
        ASSERT_EQ(sceneName(), "run");
        _firstFrame = framesRun();
    }
    // Plays on to the run's frame `frame` at 1x.
    void playTo(std::uint64_t frame) {
        while (framesRun() - _firstFrame + 1 < frame) {
            frames(1);
        }
    }

    static const ReplayWatch* watching() { return InputRouter::current()->watching(); }
    static GameScene* session() { return dynamic_cast<GameScene*>(scene()); }
    // The watch's mark and buttons over the screen, if they show.
    static ReplayOverlay* shownOverlay() {
        eng::Node* overlay = eng::Director::getInstance()->getOverlay();
        if (overlay == nullptr) {
            return nullptr;
        }
        if (auto* shown = dynamic_cast<ReplayOverlay*>(overlay)) {
            return shown;
        }
        for (const eng::RefPtr<eng::Node>& child : overlay->getChildren()) {
            if (auto* shown = dynamic_cast<ReplayOverlay*>(child.get())) {
                return shown;
            }
        }
        return nullptr;
    }
    static std::uint64_t framesRun() { return eng::Director::getInstance()->getFrameCount(); }
    std::uint64_t _firstFrame = 0;

    // What the saved data holds on disk: the settings file and every replay.
    std::map<std::string, std::string> savedFiles() const {
        std::map<std::string, std::string> files;
        for (const fs::directory_entry& file : fs::recursive_directory_iterator(data().path())) {
            if (file.is_regular_file()) {
                files[fs::relative(file.path(), data().path()).string()] =
                    data().read(fs::relative(file.path(), data().path()).string());
            }
        }
        return files;
    }

    // A tap on the watch's button, where it shows.
    static void tapControl(float offset) {
        tap(eng::Vec2(eng::Director::getInstance()->getVisibleSize().width / 2 + offset,
                      ReplayOverlay::ROW_Y));
    }
};

TEST_F(ReplayWatchTest, TheRecordedRunPlaysAndThePlayersJumpsAndTapsDoNotReachIt) {
    openTheRankListWithAReplay();
    watch();
    EXPECT_NE(shownOverlay(), nullptr) << "the REPLAY mark and buttons";
    EXPECT_EQ(trace()["coins"], 5000) << "the run's own holdings, not the player's";

    routePadKey(PAD_KEY_JUMP);
    tap(eng::Vec2(480, 300));
    playTo(10);
    EXPECT_EQ(trace()["hero"]["state"], 0) << "neither the jump key nor a tap reaches the watched run";
    EXPECT_TRUE(trace()["eagle"]) << "the recorded call book flew";

    playTo(120);
    EXPECT_EQ(trace()["dialog"], "revive") << "the recorded hurt";
    EXPECT_EQ(tavoline_focus_press(), 1) << "the watch's buttons take the focus keys";
    EXPECT_EQ(trace()["dialog"], "revive") << "the player's press reached no dialog of the run";
    while (!watching()->isOver()) {
        frames(1);
    }
    EXPECT_EQ(trace()["dialog"], "over") << "the recorded give-up";
}

TEST_F(ReplayWatchTest, ItPlaysAtOneTwoOrFourTimesPausesAndGoesBackToTheRankList) {
    openTheRankListWithAReplay();
    watch();
    const auto framesPerStep = [] {
        const std::uint64_t before = framesRun();
        frames(1);
        return framesRun() - before;
    };
    EXPECT_EQ(framesPerStep(), 1u);
    tapControl(0);
    EXPECT_EQ(watching()->speed(), 2);
    EXPECT_EQ(framesPerStep(), 2u);
    tapControl(0);
    EXPECT_EQ(watching()->speed(), 4);
    EXPECT_EQ(framesPerStep(), 4u);

    EXPECT_EQ(tavoline_pause_key(), 1);
    EXPECT_TRUE(watching()->isPaused());
    EXPECT_EQ(framesPerStep(), 0u) << "paused, the run stands still";
    tapControl(-ReplayOverlay::BUTTON_SPACING);
    EXPECT_FALSE(watching()->isPaused()) << "the play button";
    EXPECT_EQ(framesPerStep(), 4u);

    tapControl(ReplayOverlay::BUTTON_SPACING);
    frames(1);
    EXPECT_EQ(watching(), nullptr);
    EXPECT_EQ(sceneName(), "rank") << "Back";
    EXPECT_EQ(shownOverlay(), nullptr);
}

// A copy that does not save watches a replay: its "Not saving" mark and a notice stand above the watch's
// strip, where its own mark and buttons are, and come back down once the watch is over.
TEST_F(ReplayWatchTest, TheSavingNoticesStandAboveTheWatchsControls) {
    openTheRankListWithAReplay();
    auto* notices = dynamic_cast<eng::NoticeLayer*>(eng::Director::getInstance()->getOverlay());
    ASSERT_NE(notices, nullptr);
    notices->showMark(SavingNotices::NOT_SAVING_MARK);
    // The lowest edge of the notices' own pictures (the watch's overlay is no picture itself), and how
    // many there are.
    const auto lowest = [&notices] {
        std::pair<float, int> found{540.0f, 0};
        for (const eng::RefPtr<eng::Node>& child : notices->getChildren()) {
            if (const auto* picture = dynamic_cast<const eng::Sprite*>(child.get())) {
                found = {std::min(found.first, picture->getBoundingBox().getMinY()), found.second + 1};
            }
        }
        return found;
    };
    EXPECT_EQ(lowest(), std::pair(eng::NoticeLayer::FROM_THE_EDGE, 1));
    watch();
    notices->show(SavingNotices::SAVE_FAILED_PICTURE, 2);
    EXPECT_EQ(lowest().second, 2) << "the mark and the notice";
    EXPECT_GE(lowest().first, ReplayOverlay::STRIP_HEIGHT);
    tapControl(ReplayOverlay::BUTTON_SPACING); // Back
    frames(1);
    ASSERT_EQ(watching(), nullptr);
    EXPECT_EQ(lowest().first, eng::NoticeLayer::FROM_THE_EDGE);
}

// The run the replay plays uses a call book and a shield, pays coins and enters its score: none of it
// reaches the player's data, which is byte for byte what it was, and the host hears of no advert.
TEST_F(ReplayWatchTest, WatchingChangesNoSavedDataAndCallsNoAdvert) {
    openTheRankListWithAReplay();
    const std::map<std::string, std::string> before = savedFiles();
    const int coins = saved().getCoin();
    const std::size_t hostCalls = _host.calls().size();
    watch();
    tapControl(0);
    tapControl(0);
    while (!watching()->isOver()) {
        frames(1);
    }
    EXPECT_EQ(trace()["dialog"], "over");
    backKey();
    frames(1);
    ASSERT_EQ(sceneName(), "rank");
    EXPECT_EQ(saved().getCoin(), coins);
    EXPECT_EQ(saved().getScoreArray().size(), 2u) << "no score entered";
    EXPECT_EQ(savedFiles(), before);
    EXPECT_EQ(_host.calls().size(), hostCalls) << "no advert, no other host call";

    stopGame();
    EXPECT_EQ(savedFiles(), before) << "nor at the shutdown";
    startGame();
}

// A run played through the embedding to its end keeps its replay with its score. Watched from the rank list
// at 4x, it ends on its own frame with its own score, its last frame showing what the played run's did, and
// the player's data is as it was.
TEST_F(ReplayWatchTest, APlayedRunWatchedAtFourTimesEndsOnItsFrameWithItsScore) {
    press(CoverScene::SHOP_TAG);
    press(ShopScene::ENTER_GAME_TAG);
    while (sceneName() != "run") {
        frames(1);
    }
    frames(60);
    tavoline_testing_hero_dies();
    while (trace()["dialog"] != "revive") {
        frames(1);
    }
    press(ReviveDialog::GIVE_UP_TAG);
    ASSERT_EQ(trace()["dialog"], "over");
    nlohmann::json played = trace();
    press(OverDialog::HOME_TAG);
    press(BaseUIScene::SETTINGS_TAG);
    press(BaseUIScene::RANK_TAG, widget(BaseUIScene::SETTINGS_PANEL_TAG));
    ASSERT_EQ(sceneName(), "rank");
    const std::map<std::string, std::string> before = savedFiles();

    press(RankListUI::WATCH_TAG_BASE + 1);
    ASSERT_NE(watching(), nullptr);
    tapControl(0);
    tapControl(0);
    ASSERT_EQ(watching()->speed(), 4);
    while (!watching()->isOver()) {
        frames(1);
    }
    std::string why;
    EXPECT_TRUE(watching()->endedAsRecorded(why)) << why;
    nlohmann::json watched = trace();
    for (nlohmann::json* state : {&played, &watched}) {
        state->erase("focus");
    }
    EXPECT_EQ(watched, played);
    backKey();
    frames(1);
    EXPECT_EQ(savedFiles(), before);
}

// Keys and pads reach the Watch buttons as they reach every button of a screen.
TEST_F(ReplayWatchTest, TheFocusKeysReachTheWatchButton) {
    openTheRankListWithAReplay();
    frames(30); // the screen settles
    bool reachable = false;
    for (const eng::ReachableButton& button : eng::KeyFocus::reachable()) {
        reachable = reachable || button.tag == RankListUI::WATCH_TAG_BASE + 2;
    }
    EXPECT_TRUE(reachable);
}

} // namespace
