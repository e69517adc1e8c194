// The cover and the frame every front-end screen shares, played through the embedding on the baked
// assets: the start count and where each start leads, the back key, the pad-help overlay and the sound
// switch.

#include "frontend/CoverScene.h"

#include "app/HostEntryRoutes.h"
#include "engine/services/Audio.h"
#include "engine/services/SettingsStore.h"
#include "engine/ui/KeyFocus.h"
#include "engine/ui/widgets/Button.h"
#include "platform/AdvertCode.h"
#include "promo/HostPagePanel.h"
#include "tests/frontend/FrontEndTest.h"

#include <functional>
#include <limits>

namespace {

using testsupport::FrontEndTest;

class CoverSceneTest : public FrontEndTest {
protected:
    // Null while any other scene runs, so it also tells whether the cover is showing.
    static CoverScene* cover() { return running<CoverScene>(); }

    // Opens the settings panel and presses one of its buttons.
    static void pressInSettings(int tag) {
        // The settings button toggles the panel, so this helper needs it closed: called with the
        // panel open, it would hide it before the second press.
        press(BaseUIScene::SETTINGS_TAG);
        press(tag, widget(BaseUIScene::SETTINGS_PANEL_TAG));
    }

    // Reads through a store of its own, so it sees only what the game has written to disk, not
    // what it holds in memory. The default of -1 keeps a missing key apart from a count of 0.
    int storedStartCount() const {
        eng::SettingsStore disk;
        disk.open(data().path());
        return disk.getIntegerForKey("gameTimes", -1);
    }
};

TEST_F(CoverSceneTest, TheBigStartButtonPlaysTheIntroForFiveStartsThenGoesStraightToTheLoadingScreen) {
    // Indexed by start - 1: starts 1 to 5 lead to the intro, 6 and 7 to the loading screen.
    const char* const leadsTo[] = {"intro", "intro", "intro", "intro", "intro", "loading", "loading"};
    for (int start = 1; start <= 7; ++start) {
        SCOPED_TRACE(start);
        // Every start in a game of its own: the count lives in the saved data.
        if (start > 1) {
            // Keeps the data folder, so the count carries over, and brings back a cover to press
            // on after the last start left it.
            restartGame();
        }
        ASSERT_NE(cover(), nullptr);
        press(CoverScene::BIG_START_TAG);
        EXPECT_EQ(sceneName(), leadsTo[start - 1]);
        EXPECT_EQ(storedStartCount(), start) << "stored and flushed at each press";
    }
}

// Two taps that reach the game in one frame each ask for the shop: one shop is built (its advert shows once).
TEST_F(CoverSceneTest, TwoTapsInOneFrameOnTheShopButtonBuildOneShop) {
    // The host's record grows over the whole test, so the shop's advert is counted as a
    // difference.
    const int shopAdverts = adverts(platform::ADVERT_RUN_INTERRUPTED);
    tapTwiceInOneFrame(centreOf(*widget(CoverScene::SHOP_TAG)));
    // The double tap has already run one frame; this is the one in which the next scene comes in.
    frames(1);
    EXPECT_EQ(sceneName(), "shop");
    EXPECT_EQ(adverts(platform::ADVERT_RUN_INTERRUPTED) - shopAdverts, 1);
}

// A second tap in the frame of the first changes no screen, so it counts no start either.
TEST_F(CoverSceneTest, TwoTapsInOneFrameOnTheBigStartButtonCountOneStart) {
    // Two earlier starts make this the third, still within the intro's five. Counting both taps
    // would store 4.
    saved().setGameTimes(2);
    tapTwiceInOneFrame(centreOf(*widget(CoverScene::BIG_START_TAG)));
    frames(1);
    EXPECT_EQ(sceneName(), "intro");
    EXPECT_EQ(storedStartCount(), 3);
}

TEST_F(CoverSceneTest, AStartCountAtTheLargestIntStaysThere) {
    saved().setGameTimes(std::numeric_limits<int>::max());
    press(CoverScene::BIG_START_TAG);
    EXPECT_EQ(sceneName(), "loading");
    EXPECT_EQ(storedStartCount(), std::numeric_limits<int>::max());
}

// Nothing lies below the bottom row's buttons: Down leaves the focus where it is rather than sending it
// across the screen to the privacy button, a little lower at the far right.
TEST_F(CoverSceneTest, DownFromTheBottomRowStaysPut) {
    for (int tag : {CoverScene::SHOP_TAG, CoverScene::SMALL_START_TAG, CoverScene::EXIT_TAG}) {
        SCOPED_TRACE(tag);
        // The exit button is the cover's own; the settings panel's help button shares its tag.
        eng::Node* node = tag == CoverScene::EXIT_TAG ? scene()->getChildByTag(tag) : widget(tag);
        auto* button = dynamic_cast<eng::Focusable*>(node);
        ASSERT_NE(button, nullptr);
        button->setFocus(true);
        EXPECT_EQ(tavoline_focus_move(TAVOLINE_FOCUS_DOWN), 1);
        ASSERT_NE(eng::KeyFocus::focused(), nullptr);
        EXPECT_EQ(eng::KeyFocus::focused()->getTag(), tag);
        button->setFocus(false);
    }
}

TEST_F(CoverSceneTest, TheSmallStartButtonAlwaysPlaysTheIntroAndCountsToo) {
    // With nine starts behind it, the big button would skip the intro, so reaching it here shows
    // that this button ignores the count.
    saved().setGameTimes(9);
    press(CoverScene::SMALL_START_TAG);
    EXPECT_EQ(sceneName(), "intro");
    EXPECT_EQ(storedStartCount(), 10);
}

TEST_F(CoverSceneTest, TheShopButtonOpensTheShopAndTheExitButtonAsksTheHostToLeave) {
    tap(scene()->getChildByTag(CoverScene::EXIT_TAG));
    EXPECT_EQ(exitRequests(), 1);
    // The host only records the request and does not act on it, so the game runs on and the shop
    // can be opened from the same cover.
    EXPECT_EQ(sceneName(), "cover") << "leaving is the host's business";
    press(CoverScene::SHOP_TAG);
    EXPECT_EQ(sceneName(), "shop");
}

TEST_F(CoverSceneTest, TheBackKeyAsksTheHostToLeaveOnlyOnTheCover) {
    press(BaseUIScene::SETTINGS_TAG);
    backKey();
    EXPECT_EQ(exitRequests(), 0) << "an open settings panel closes first";
    EXPECT_FALSE(widget(BaseUIScene::SETTINGS_PANEL_TAG)->isVisible());
    backKey();
    EXPECT_EQ(exitRequests(), 1) << "at once, with no question of the game's own";
    EXPECT_EQ(sceneName(), "cover");

    struct Case {
        const char* screen;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"shop", [] { press(CoverScene::SHOP_TAG); }},
        {"help", [] { pressInSettings(BaseUIScene::HELP_TAG); }},
        {"rank", [] { pressInSettings(BaseUIScene::RANK_TAG); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        restartGame();
        c.open();
        ASSERT_EQ(sceneName(), c.screen);
        backKey();
        EXPECT_EQ(sceneName(), c.screen);
        EXPECT_EQ(exitRequests(), 1) << "no request beyond the cover's";
        press(BaseUIScene::BACK_TAG);
        EXPECT_EQ(sceneName(), "cover") << "its back button leads to a new cover";
    }
}

// F1 over the privacy page: the help shows at once, over the page, and closing it finds the page still there.
TEST_F(CoverSceneTest, ThePadHelpOpensOverAHostPage) {
    tavoline_show_host_page(TAVOLINE_PAGE_PRIVACY);
    HostPagePanel* page = HostPagePanel::shownOn(scene());
    ASSERT_NE(page, nullptr);
    routeShowHelp(0);
    eng::Layer* help = cover()->getPadHelpLayer();
    ASSERT_NE(help, nullptr);
    EXPECT_GT(help->getLocalZOrder(), page->getLocalZOrder()) << "drawn over the page";
    backKey();
    EXPECT_EQ(cover()->getPadHelpLayer(), nullptr) << "the back key closes the help first";
    EXPECT_EQ(HostPagePanel::shownOn(scene()), page);
    backKey();
    EXPECT_EQ(HostPagePanel::shownOn(scene()), nullptr) << "then the page";
    EXPECT_EQ(exitRequests(), 0);
}

TEST_F(CoverSceneTest, ThePadHelpOpensOnceClosesOnceAndCoversTheWholeCover) {
    CoverScene* first = cover();
    const std::size_t children = first->getChildrenCount();
    first->closeHelp();
    EXPECT_EQ(first->getChildrenCount(), children) << "closing when none shows changes nothing";

    routeShowHelp(0);
    eng::Layer* overlay = first->getPadHelpLayer();
    ASSERT_NE(overlay, nullptr);
    routeShowHelp(0);
    EXPECT_EQ(first->getPadHelpLayer(), overlay) << "a second call opens no second overlay";
    EXPECT_EQ(first->getChildrenCount(), children + 1);

    // The first touch anywhere closes it, even on the start button, which it covers.
    press(CoverScene::BIG_START_TAG);
    EXPECT_EQ(first->getPadHelpLayer(), nullptr);
    EXPECT_EQ(sceneName(), "cover");
    EXPECT_EQ(saved().getGameTimes(), 0);

    routeShowHelp(0);
    routePadKey(42);
    EXPECT_EQ(first->getPadHelpLayer(), nullptr) << "any pad key closes it";
    EXPECT_EQ(first->getChildrenCount(), children);

    // A pad player's B is the back key: over the help it closes the help, and only then leaves the game.
    routeShowHelp(0);
    backKey();
    EXPECT_EQ(first->getPadHelpLayer(), nullptr) << "the back key closes it";
    EXPECT_EQ(exitRequests(), 0) << "and does not leave the game";
    backKey();
    EXPECT_EQ(exitRequests(), 1);
}

TEST_F(CoverSceneTest, SoundStoredOffDisablesTheSoundOffButtonOnEveryFrontEndScreen) {
    struct Case {
        const char* screen;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"cover", [] {}},
        {"shop", [] { press(CoverScene::SHOP_TAG); }},
        {"help", [] { pressInSettings(BaseUIScene::HELP_TAG); }},
        {"rank", [] { pressInSettings(BaseUIScene::RANK_TAG); }},
    };
    // Looks the button up at each call, because a restart or a change of screen replaces it and a
    // kept pointer would dangle.
    const auto soundOff = [] { return widget<eng::ui::Button>(BaseUIScene::SOUND_OFF_TAG); };
    const auto effectsOn = [] { return eng::Audio::getInstance().areEffectsEnabled(); };
    // The default is false, so the later check for true passes only if the switch really wrote the
    // value to disk.
    const auto storedSound = [this] {
        eng::SettingsStore disk;
        disk.open(data().path());
        return disk.getBoolForKey("sound", false);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        // The previous case leaves a stored sound setting behind; a new data folder makes each
        // screen start as for a new player.
        startOver();
        c.open();
        ASSERT_EQ(sceneName(), c.screen);
        ASSERT_NE(soundOff(), nullptr);
        EXPECT_TRUE(soundOff()->isEnabled()) << "a new player's sound is on";
        pressInSettings(BaseUIScene::SOUND_OFF_TAG);
        EXPECT_FALSE(soundOff()->isEnabled());
        EXPECT_FALSE(storedSound()) << "flushed at once";
        EXPECT_FALSE(effectsOn()) << "the effects fall silent at once";

        // Same data folder, new game: the switch must now come from the disk. The restart also
        // closes the settings panel, which the next press through it relies on.
        restartGame();
        c.open();
        EXPECT_FALSE(soundOff()->isEnabled()) << "stored off, it starts disabled";
        EXPECT_FALSE(effectsOn()) << "and the effects silent";
        pressInSettings(BaseUIScene::SOUND_ON_TAG);
        EXPECT_TRUE(soundOff()->isEnabled());
        EXPECT_TRUE(storedSound());
        EXPECT_TRUE(effectsOn());
    }
}

// One button both opens and closes the panel. Touch follows visibility, so a hidden panel does not
// take touches meant for what lies beneath it.
TEST_F(CoverSceneTest, TheSettingsButtonShowsAndHidesItsPanel) {
    eng::ui::Widget* panel = widget(BaseUIScene::SETTINGS_PANEL_TAG);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isVisible());
    press(BaseUIScene::SETTINGS_TAG);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(panel->isTouchEnabled());
    press(BaseUIScene::SETTINGS_TAG);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(panel->isTouchEnabled());
}

} // namespace
