/*
 * Drives the readouts and buttons laid over a run (progress bar, boss bar, call book, clock,
 * pause) inside a whole session, and checks what they show and what they do to the run. A test
 * picks its saved values with start(), then acts through hud() calls, taps and keys, and lets time
 * pass with step(), 60 frames to a second. Call book counts are checked both on the label and in
 * the saved data, since the two could drift apart.
 */
#include "hud/ControlLayer.h"

#include "engine/ui/Menu.h"
#include "tests/support/SessionTest.h"

#include <cmath>

namespace {

using testsupport::HudAssetSizes;

class ControlLayerTest : public testsupport::SessionTest {
protected:
    // Null when the tag finds no child or the child is no menu; the caller uses the result
    // unchecked, so a changed tag ends in a crash rather than a failed expectation.
    eng::Menu* callBookMenu() {
        return dynamic_cast<eng::Menu*>(hud().getChildByTag(ControlLayer::CALL_BOOK_MENU_TAG));
    }
    // Pieces that have dropped off are children of the boss bar until they are gone, beside its
    // two lasting ones: five children mean three pieces. Another lasting child on the bar would
    // need a new number here.
    int lostPieces() {
        return static_cast<int>(hud().getBossHp()->getChildrenCount()) - 2;
    } // less fill and face
};

TEST_F(ControlLayerTest, ProgressShowsDigitsFillAndMarkerAtTheShare) {
    struct Case {
        const char* name;
        int percent;
        const char* digits;
        float filled; // of the 300-unit bar
    };
    // The filled width is the percentage of 300 units: 46 gives 300 * 46 / 100 = 138. The marker
    // stands at the same x, where the fill ends.
    const Case cases[] = {{"empty", 0, "0", 0}, {"part", 46, "46", 138}, {"full", 100, "100", 300}};
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hud().setProcess(c.percent);
        EXPECT_EQ(hud().getProcessNum()->getString(), c.digits);
        EXPECT_EQ(hud().getProgressPercent(), c.percent);
        EXPECT_FLOAT_EQ(hud().getCurProcess()->getTextureRect().size.width, c.filled);
        EXPECT_FLOAT_EQ(hud().getCurProcess()->getTextureRect().size.height, HudAssetSizes::PROGRESS_HEIGHT);
        EXPECT_FLOAT_EQ(hud().getHeadSprite()->getPositionX(), c.filled);
    }
    hud().setProgress(false);
    EXPECT_FALSE(hud().getTotalProcess()->isVisible());
    hud().setProgress(true);
    EXPECT_TRUE(hud().getTotalProcess()->isVisible());
}

// Wherever the marker stands, the percentage stays clear of it and on the bar.
TEST_F(ControlLayerTest, TheProgressMarkerNeverCoversThePercentage) {
    start();
    const float barWidth = hud().getTotalProcess()->getContentSize().width;
    // Every whole percentage is tried because the text changes width with its digits and may have
    // to change place as the marker passes, so a few samples could miss an overlap.
    for (int percent = 0; percent <= 100; ++percent) {
        SCOPED_TRACE(percent);
        hud().setProcess(percent);
        const eng::Rect marker = hud().getHeadSprite()->getBoundingBox();
        for (const eng::Node* text :
             std::initializer_list<const eng::Node*>{hud().getProcessNum(), hud().getPercentNum()}) {
            const eng::Rect box = text->getBoundingBox();
            EXPECT_FALSE(box.intersectsRect(marker));
            EXPECT_GE(box.getMinX(), 0);
            EXPECT_LE(box.getMaxX(), barWidth);
        }
    }
}

TEST_F(ControlLayerTest, BossBarFillsAndEachHitDropsItsOwnPieceThatFallsAway) {
    start();
    EXPECT_FALSE(hud().getBossHp()->isVisible());
    hud().showHp(2);
    EXPECT_TRUE(hud().getBossHp()->isVisible());
    EXPECT_EQ(hud().getBossHead()->getContentSize(),
              eng::Size(HudAssetSizes::DRAGON_FACE, HudAssetSizes::DRAGON_FACE));
    EXPECT_FLOAT_EQ(hud().getBossHpFraction(), 1.0f);
    // A full bar loses nothing on its first show.
    EXPECT_FLOAT_EQ(hud().getLostHp()->getTextureRect().size.width, 0);

    // The piece that drops off covers just what was lost: a quarter of the fill wide, and starting
    // where the remaining three quarters end, counted from 20 units in. It hangs 5 units below the
    // fill from the start, before any frame has passed.
    hud().setBossHp(0.75f);
    eng::Sprite* quarter = hud().getLostHp();
    EXPECT_FLOAT_EQ(quarter->getTextureRect().size.width, HudAssetSizes::BOSS_FILL_WIDTH * 0.25f);
    EXPECT_FLOAT_EQ(quarter->getPositionX(), 20 + HudAssetSizes::BOSS_FILL_WIDTH * 0.75f);
    EXPECT_FLOAT_EQ(quarter->getPositionY(), hud().getCurHp()->getPositionY() - 5);
    // These 15 frames make the next piece younger than the ones before it, so the steps below can
    // tell that each shrinks on its own clock.
    step(15);
    hud().setBossHp(0.0f);
    EXPECT_FLOAT_EQ(hud().getLostHp()->getTextureRect().size.width, HudAssetSizes::BOSS_FILL_WIDTH * 0.75f);
    EXPECT_FLOAT_EQ(hud().getBossHpFraction(), 0.0f);
    // The three are the one without width from showHp, the quarter and the three quarters.
    EXPECT_EQ(lostPieces(), 3);

    // The older pieces are now 15 + 16 = 31 frames old, just past 0.5 s, while the last is 16
    // frames old; 15 more frames bring that one to 31 too.
    step(16); // the first two pieces have shrunk for 0.5 s, the last one not yet
    EXPECT_EQ(lostPieces(), 1);
    step(15);
    EXPECT_EQ(lostPieces(), 0);

    // A later boss refills the emptied bar; its piece has no width.
    hud().showHp(3);
    EXPECT_FLOAT_EQ(hud().getBossHpFraction(), 1.0f);
    EXPECT_FLOAT_EQ(hud().getLostHp()->getTextureRect().size.width, 0);
}

TEST_F(ControlLayerTest, CallBookWithNoneLeftShowsZeroAndDoesNothingElse) {
    start({.callBookNumber = 0});
    tap(callBookButton());
    EXPECT_EQ(hud().getCallBookNum()->getString(), "0");
    EXPECT_EQ(saved().getCallBookNumber(), 0);
    // An enabled menu shows that a press with nothing to spend starts no rest either.
    EXPECT_TRUE(callBookMenu()->isEnabled());
}

// However many call books there are, the count keeps inside its badge: one that fits shows at its laid-out
// size, a longer one shrinks.
TEST_F(ControlLayerTest, TheCallBookCountKeepsInsideItsBadge) {
    struct Case {
        int books;
        bool shrinks;
    };
    for (const Case c : {Case{2, false}, Case{12345, true}}) {
        SCOPED_TRACE(c.books);
        start({.callBookNumber = c.books});
        eng::CharMapLabel& count = *hud().getCallBookNum();
        const eng::Node& badge = *count.getParent();
        // The content size leaves out the label's own scale, so the width seen on the badge is the
        // product of the two.
        const float width = count.getContentSize().width * count.getScaleX();
        EXPECT_LE(width, badge.getContentSize().width);
        EXPECT_LE(std::abs(count.getPositionX() - badge.getContentSize().width / 2), 0.5f) << "centred on it";
        // Below 0.8 the label counts as shrunk: 2 has to stay at that scale or above it, 12345 has
        // to go under.
        EXPECT_EQ(count.getScaleX() < 0.8f, c.shrinks);
    }
}

TEST_F(ControlLayerTest, CallBookIsUsedOnceAndRestsForTwoPointOneSeconds) {
    start({.isFirstTime = false, .callBookNumber = 2});
    EXPECT_EQ(hud().getCallBookNum()->getString(), "2");
    tap(callBookButton());
    EXPECT_EQ(hud().getCallBookNum()->getString(), "1");
    SpriteData::purge(); // what was written, not what is held
    EXPECT_EQ(saved().getCallBookNumber(), 1);

    // The rest of 2.1 s is 126 frames. A press after 120 must spend nothing, and one after 120 +
    // 10 = 130 must spend the last book.
    step(120); // 2.0 s after the press
    tap(callBookButton());
    EXPECT_EQ(saved().getCallBookNumber(), 1);

    step(10);
    tap(callBookButton());
    EXPECT_EQ(saved().getCallBookNumber(), 0);
    EXPECT_EQ(hud().getCallBookNum()->getString(), "0");
}

TEST_F(ControlLayerTest, ThePadKeyRestsWithTheButton) {
    // The pad's key reaches doKillAll directly, not through the resting button.
    start({.isFirstTime = false, .callBookNumber = 2});
    // With the button bypassed, the rest has to hold in doKillAll itself: the call after 60 frames
    // is refused, and the one after 60 + 70 = 130 frames is past the 126 and spends the second
    // book.
    hud().doKillAll();
    step(60);
    hud().doKillAll();
    EXPECT_EQ(saved().getCallBookNumber(), 1);
    step(70);
    hud().doKillAll();
    EXPECT_EQ(saved().getCallBookNumber(), 0);
}

TEST_F(ControlLayerTest, ClockCountsTenthsWhileTheRunGoesOnAndStaysHidden) {
    // The run has to last a whole minute, so nothing may hurt the hero on the way.
    keepHeroUnhurt();
    start();
    // The clock ticks every 6 frames; the session was built one frame before the first step.
    step(600 * 6);
    // 3600 frames at six a tick are 600 tenths, or 60 s: the seconds and tenths have rolled over
    // to zero and the minute has gone up by one.
    EXPECT_EQ(hud().getMinute()->getString(), "01");
    EXPECT_EQ(hud().getSecond()->getString(), "00");
    EXPECT_EQ(hud().getMSecond()->getString(), "0");
    EXPECT_EQ(hud().getHour()->getString(), "00");
    EXPECT_FALSE(hud().getHour()->getParent()->isVisible());

    session().DoPause();
    // A clock still running would tick ten times in these 60 frames and show 01 seconds.
    step(60);
    EXPECT_EQ(hud().getSecond()->getString(), "00");
}

TEST_F(ControlLayerTest, BackKeyLeavesTheRunAsItIs) {
    start();
    step(10);
    releaseKey(eng::KeyCode::Back);
    EXPECT_EQ(eng::Director::getInstance()->getRunningScene(), &session());
    EXPECT_TRUE(session()._isPlaying);
    // The dialog exists without being shown; having no parent is what tells that the key did not
    // open it.
    EXPECT_EQ(session().getPauseDialog()->getParent(), nullptr);
}

TEST_F(ControlLayerTest, PauseButtonPausesTheRunWithItsDialog) {
    start();
    tap(pauseButton());
    EXPECT_EQ(session().getPauseDialog()->getParent(), &session());
    EXPECT_FALSE(session()._isPlaying);
}

} // namespace
