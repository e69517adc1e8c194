// The scene map played through the embedding on the baked assets: the loading screen and the intro into a
// run, the run's dialogs back to a new cover or the shop, and the whole cycle leaving nothing behind.

#include "engine/core/Ref.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/ColorLayer.h"
#include "frontend/CoverScene.h"
#include "frontend/LoadLayer.h"
#include "frontend/QZNLayer.h"
#include "frontend/ShopScene.h"
#include "hud/OverDialog.h"
#include "hud/PauseDialog.h"
#include "hud/ReviveDialog.h"
#include "platform/AdvertCode.h"
#include "run/GameScene.h"
#include "tests/frontend/FrontEndTest.h"

#include <cmath>
#include <cstdio>
#include <set>

namespace {

using testsupport::FrontEndTest;

class SceneFlowTest : public FrontEndTest {
protected:
    // From the cover into a run through the loading screen; the number of frames the loading screen showed.
    static int startRunThroughTheLoadingScreen() {
        saved().setGameTimes(CoverScene::INTRO_STARTS);
        press(CoverScene::BIG_START_TAG);
        int shown = 0;
        while (sceneName() == "loading" && shown < 1000) {
            ++shown;
            frames(1);
        }
        return shown;
    }
    static GameScene* session() { return running<GameScene>(); }

    // The centre of the button of that tag once it takes taps (a dialog that has just shown settles first).
    static eng::Vec2 settledButton(int tag) {
        for (int waited = 0; widget(tag)->isSettling() && waited < 60; ++waited) {
            frames(1);
        }
        return centreOf(*widget(tag));
    }

    // Her fatal hurt, her dying, and the revive dialog over the frozen run.
    static void die() {
        session()->getMainLayer()->startDying();
        frames(90);
        ASSERT_STREQ(session()->getShownDialogName(), "revive");
    }

    // The number of the hint the loading screen shows: its blue picture is one of the 14.
    static int shownHint() {
        for (const eng::RefPtr<eng::Node>& child : scene()->getChildren()) {
            if (dynamic_cast<LoadLayer*>(child.get()) == nullptr) {
                continue;
            }
            for (const eng::RefPtr<eng::Node>& node : child->getChildren()) {
                auto* picture = dynamic_cast<eng::Sprite*>(node.get());
                if (picture == nullptr || !(picture->getColor() == eng::Color3B{0, 0, 255})) {
                    continue;
                }
                for (int hint = 1; hint <= LoadLayer::HINT_COUNT; ++hint) {
                    char file[32];
                    std::snprintf(file, sizeof file, LoadLayer::HINT_FORMAT, hint);
                    if (eng::TextureCache::getInstance()->addImage(file) == picture->getTexture()) {
                        return hint;
                    }
                }
            }
        }
        return 0;
    }
};

TEST_F(SceneFlowTest, TheLoadingScreenShowsAHintChosenByTheSeedAndRuns150FramesLater) {
    std::set<int> hints;
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        startOver({}, seed);
        saved().setGameTimes(CoverScene::INTRO_STARTS);
        press(CoverScene::BIG_START_TAG);
        ASSERT_EQ(sceneName(), "loading");
        const int hint = shownHint();
        EXPECT_GE(hint, 1);
        EXPECT_LE(hint, LoadLayer::HINT_COUNT);
        hints.insert(hint);
        int shown = 1;
        while (sceneName() == "loading" && shown < 1000) {
            frames(1);
            shown += sceneName() == "loading" ? 1 : 0;
        }
        EXPECT_EQ(shown, 150) << "2.5 s at 60 frames a second";
        EXPECT_EQ(sceneName(), "run");
        EXPECT_TRUE(session()->_isPlaying);
    }
    EXPECT_GT(hints.size(), 1u) << "the hint changes with the seed";
}

// Relative luminance and contrast as the web's accessibility guidelines reckon them.
double luminance(eng::Color3B colour) {
    const auto channel = [](std::uint8_t value) {
        const double v = value / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.r) + 0.7152 * channel(colour.g) + 0.0722 * channel(colour.b);
}

// The blue hint lies on a pale plate, drawn under it and larger than it, on which its words read at better
// than 3 : 1.
TEST_F(SceneFlowTest, TheLoadingHintReadsOnAPalePlate) {
    saved().setGameTimes(CoverScene::INTRO_STARTS);
    press(CoverScene::BIG_START_TAG);
    ASSERT_EQ(sceneName(), "loading");
    const eng::Node* layer = nullptr;
    for (const eng::RefPtr<eng::Node>& child : scene()->getChildren()) {
        if (dynamic_cast<LoadLayer*>(child.get()) != nullptr) {
            layer = child.get();
        }
    }
    ASSERT_NE(layer, nullptr);
    const eng::ColorLayer* plate = nullptr;
    const eng::Sprite* hint = nullptr;
    for (const eng::RefPtr<eng::Node>& node : layer->getChildren()) {
        if (const auto* found = dynamic_cast<const eng::ColorLayer*>(node.get()); found && !hint) {
            plate = found;
        }
        if (const auto* found = dynamic_cast<const eng::Sprite*>(node.get());
            found && found->getColor() == eng::Color3B{0, 0, 255}) {
            hint = found;
        }
    }
    ASSERT_NE(hint, nullptr);
    ASSERT_NE(plate, nullptr) << "a plate drawn before the hint";
    const eng::Rect plateBox(plate->getPosition(), plate->getContentSize());
    const eng::Rect hintBox = hint->getBoundingBox();
    EXPECT_TRUE(plateBox.containsPoint({hintBox.getMinX(), hintBox.getMinY()}));
    EXPECT_TRUE(plateBox.containsPoint({hintBox.getMaxX(), hintBox.getMaxY()}));
    // Even over a black ground, the plate at its opacity leaves the blue words at better than 3 : 1.
    const double words = luminance(hint->getColor());
    const double plateShown = luminance(plate->getColor()) * plate->getOpacity() / 255.0;
    EXPECT_GE((plateShown + 0.05) / (words + 0.05), 3.0);
}

TEST_F(SceneFlowTest, TheIntroHandsOverToARunWhenSkippedOrAtItsEnd) {
    for (bool skip : {true, false}) {
        SCOPED_TRACE(skip ? "skipped" : "played to its end");
        startOver();
        press(CoverScene::SMALL_START_TAG);
        ASSERT_EQ(sceneName(), "intro");
        backKey();
        EXPECT_EQ(sceneName(), "intro") << "the back key does nothing in the intro";
        EXPECT_EQ(exitRequests(), 0);
        const int advertsBefore = adverts(platform::ADVERT_RUN_STARTS);
        if (skip) {
            press(QZNLayer::SKIP_TAG);
        } else {
            frames(static_cast<int>(QZNLayer::SECONDS_SHOWN * 60) + 1);
        }
        EXPECT_EQ(sceneName(), "transition") << "the intro fades out in tiles";
        EXPECT_EQ(adverts(platform::ADVERT_RUN_STARTS), advertsBefore + 2) << "the hand-over and the session";
        frames(static_cast<int>(QZNLayer::FADE_SECONDS * 60) + 2);
        EXPECT_EQ(sceneName(), "run");
    }
}

TEST_F(SceneFlowTest, TheRunsDialogsLeadToANewCoverAndToTheShop) {
    ASSERT_EQ(startRunThroughTheLoadingScreen(), 150);
    session()->DoPause();
    press(PauseDialog::HOME_TAG);
    EXPECT_EQ(sceneName(), "cover");

    startRunThroughTheLoadingScreen();
    die();
    press(ReviveDialog::GIVE_UP_TAG);
    ASSERT_STREQ(session()->getShownDialogName(), "over");
    press(OverDialog::SHOP_TAG);
    EXPECT_EQ(sceneName(), "shop");

    press(BaseUIScene::BACK_TAG);
    startRunThroughTheLoadingScreen();
    die();
    press(ReviveDialog::GIVE_UP_TAG);
    press(OverDialog::HOME_TAG);
    EXPECT_EQ(sceneName(), "cover");
}

// A quick double tap on Give up: the second tap, 0.15 s later, lands on the result dialog where no button
// lies under the finger, so the result stays for the player to read.
TEST_F(SceneFlowTest, ADoubleTapOnGiveUpLeavesTheResultShowing) {
    startRunThroughTheLoadingScreen();
    die();
    const eng::Vec2 giveUp = centreOf(*widget(ReviveDialog::GIVE_UP_TAG));
    tap(giveUp);
    frames(8);
    tap(giveUp);
    frames(30);
    ASSERT_NE(session(), nullptr) << "still the run's scene";
    EXPECT_STREQ(session()->getShownDialogName(), "over");
}

// Taps that come on the heels of the one that pressed a button do nothing on the screen it opens: the
// shop a double tap on the result's Shop button opens buys nothing in its first 0.3 s, then buys as usual.
TEST_F(SceneFlowTest, TheShopTakesNoTapInItsFirstMoments) {
    startRunThroughTheLoadingScreen();
    die();
    press(ReviveDialog::GIVE_UP_TAG);
    const int coins = saved().getCoin();
    tapTwiceInOneFrame(settledButton(OverDialog::SHOP_TAG));
    frames(1);
    ASSERT_EQ(sceneName(), "shop");
    const eng::Vec2 buyShield = centreOf(*widget(ShopScene::SHIELD_BUY_TAG));
    for (int frame = 2; frame <= 18; ++frame) {
        tap(buyShield);
    }
    EXPECT_EQ(saved().getShellNumber(), 0);
    EXPECT_EQ(saved().getCoin(), coins);
    tap(buyShield);
    EXPECT_EQ(saved().getShellNumber(), 1) << "once it has settled it buys";
    EXPECT_EQ(saved().getCoin(), coins - static_cast<int>(ShopScene::SHIELD_PRICE));
}

// The taps that press a dialog's button that puts the run back in play or starts a new one, two in a
// frame and one a frame after them for the next 0.3 s, never make her jump.
TEST_F(SceneFlowTest, TheTapsThatPressResumeReviveOrRestartNeverMakeHerJump) {
    struct Case {
        const char* name;
        void (*openDialog)();
        int button;
    };
    const Case cases[] = {
        {"resume", [] { session()->DoPause(); }, PauseDialog::CONTINUE_TAG},
        {"restart", [] { session()->DoPause(); }, PauseDialog::RESTART_TAG},
        {"revive", [] { die(); }, ReviveDialog::REVIVE_TAG},
        {"play again",
         [] {
             die();
             press(ReviveDialog::GIVE_UP_TAG);
         },
         OverDialog::PLAY_AGAIN_TAG},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        startRunThroughTheLoadingScreen();
        frames(30);
        c.openDialog();
        const eng::Vec2 button = settledButton(c.button);
        tapTwiceInOneFrame(button);
        for (int frame = 1; frame <= 17; ++frame) {
            tap(button);
            ASSERT_NE(session(), nullptr);
            ASSERT_STREQ(session()->getShownDialogName(), "") << "the button has acted";
            EXPECT_EQ(session()->getMainLayer()->getHero()->getHeroState(), HERO_RUN) << "frame " << frame;
        }
    }
}

TEST_F(SceneFlowTest, TwoHundredCyclesFromTheCoverThroughARunBackToTheCoverLeaveNothingBehind) {
    const auto cycle = [] {
        // Every cycle plays the same run, so the pictures one run caches are the next one's too.
        eng::Random::fixSeed(desktop::SCENARIO_SEED);
        startRunThroughTheLoadingScreen();
        die();
        press(ReviveDialog::GIVE_UP_TAG);
        press(OverDialog::HOME_TAG);
        ASSERT_EQ(sceneName(), "cover");
        // Nodes the last frame let go of are dropped by the next input step.
        frames(2);
    };
    // The first two runs of a new player show their one-time achievements (the first game, the day's
    // login); after them every run caches nothing new.
    cycle();
    cycle();
    const std::int64_t live = eng::Ref::liveObjectCount();
    for (int round = 0; round < 200; ++round) {
        cycle();
    }
    EXPECT_EQ(eng::Ref::liveObjectCount(), live);
}

} // namespace
