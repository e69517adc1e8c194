// The cover's promotion button played through the embedding on the baked assets: when it shows and what
// it wears by the host's open day and package type, the host asked once, and a touch handing over to the
// host's page with the music stopped until the next cover.

#include "promo/UIDtBtn.h"

#include "desktop/SharedScenario.h"
#include "tests/promo/PromoTest.h"

namespace {

using platform::HostCall;
using testsupport::Surface;
namespace methods = platform::methods;

class UIDtBtnTest : public testsupport::PromoTest {
protected:
    // Looked up anew on each call, since a new cover brings a new button; a pointer kept across
    // covers could dangle.
    static eng::ui::Button* promotion() { return buttonOf<UIDtBtn>(UIDtBtn::BUTTON_TAG); }
};

// The shared scenario's day is 2024-01-01.
TEST_F(UIDtBtnTest, ShowsFromTheHostsOpenDayOnWearingThePackageTypesPicture) {
    // `missing` lists methods the host lacks altogether, `answers` the values it gives for those
    // it has.
    struct Case {
        const char* name;
        std::vector<const platform::HostMethod*> missing;
        std::vector<Answer> answers;
        const char* picture; // null: no button
    };
    // Open days are whole numbers written year, month, day, so a later day is a larger number:
    // against today's 20240101, 20231231 has passed and 20240102 is still to come.
    const Case cases[] = {
        {"a host without the open day or the package type",
         {&methods::GET_OPENDAY, &methods::GET_PKG_TYPE},
         {},
         UIDtBtn::DEFAULT_PICTURE},
        {"the open day today", {}, {{methods::GET_OPENDAY, 20240101}}, UIDtBtn::DEFAULT_PICTURE},
        {"the open day passed", {}, {{methods::GET_OPENDAY, 20231231}}, UIDtBtn::DEFAULT_PICTURE},
        {"the open day tomorrow", {}, {{methods::GET_OPENDAY, 20240102}}, nullptr},
        {"package type 1", {}, {{methods::GET_PKG_TYPE, 1}}, UIDtBtn::TYPE_1_PICTURE},
        {"package type 2", {}, {{methods::GET_PKG_TYPE, 2}}, UIDtBtn::TYPE_2_PICTURE},
        {"an unknown package type", {}, {{methods::GET_PKG_TYPE, 3}}, UIDtBtn::DEFAULT_PICTURE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts a new game for each case, because the host's answers are kept once asked for and
        // would otherwise carry over from the case before.
        startOnHost(c.missing, c.answers);
        if (c.picture == nullptr) {
            EXPECT_EQ(promotion(), nullptr);
            // The checks below dereference the button, so a case that expects none ends here.
            continue;
        }
        ASSERT_NE(promotion(), nullptr);
        EXPECT_EQ(promotion()->getNormalTextureFile(), c.picture);
        const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
        EXPECT_EQ(promotion()->getPositionY(), visible.height / 2);
        EXPECT_GE(promotion()->getPositionX(), visible.width - 90) << "at the right edge";
    }
}

// It rocks 30 degrees either way; turned as far as that, its focus frame still shows whole.
TEST_F(UIDtBtnTest, ItsFocusFrameStaysOnTheScreenAsItRocks) {
    // A wide surface (16:9) and a narrower one (4:3), as the right edge lies elsewhere on each.
    for (Surface surface : {Surface{960, 540}, Surface{720, 540}}) {
        SCOPED_TRACE(surface.width);
        startOver(surface);
        eng::ui::Button* button = promotion();
        ASSERT_NE(button, nullptr);
        const float visibleWidth = eng::Director::getInstance()->getVisibleSize().width;
        const float outset = eng::Focusable::FRAME_OUTSET;
        const eng::Size size = button->getContentSize();
        // In the button's own coordinates, where its content starts at 0, 0: the frame reaches
        // `outset` beyond each side, hence twice that in width and height.
        const eng::Rect frame(-outset, -outset, size.width + 2 * outset, size.height + 2 * outset);
        // Both ways are tried, since a different corner swings furthest right on each.
        for (float degrees : {-30.0f, 30.0f}) {
            button->setRotation(degrees);
            const eng::Rect shown = button->getNodeToWorldTransform().applyToRect(frame);
            EXPECT_LE(shown.getMaxX(), visibleWidth) << degrees << " degrees";
        }
    }
}

TEST_F(UIDtBtnTest, TheHostIsAskedOnceAndTheButtonShowsOnceItsDayHasCome) {
    // The open day is one day after the scenario's, so the first two covers go without the button.
    startOnHost({}, {{methods::GET_OPENDAY, 20240102}, {methods::GET_PKG_TYPE, 2}});
    EXPECT_EQ(promotion(), nullptr);
    nextCover();
    EXPECT_EQ(promotion(), nullptr);

    // Moves the clock from 1 to 2 January 2024, exactly the open day given above.
    std::tm tomorrow = desktop::scenarioMoment();
    tomorrow.tm_mday += 1;
    desktop::fixClockAt(tomorrow);
    // The host would now answer 1 instead of 2, so asking it again would show in the picture.
    _host.provide(methods::GET_PKG_TYPE.method, 1);
    nextCover();
    ASSERT_NE(promotion(), nullptr);
    EXPECT_EQ(promotion()->getNormalTextureFile(), UIDtBtn::TYPE_2_PICTURE) << "the first answer stays";
    // The calls are counted since the game started, over three covers, the first two of them
    // without a button.
    EXPECT_EQ(hostCalls(methods::GET_OPENDAY), 1);
    EXPECT_EQ(hostCalls(methods::GET_PKG_TYPE), 1);
}

TEST_F(UIDtBtnTest, ATouchOpensTheHostsPageWithTheMusicStoppedUntilTheNextCover) {
    // Without music playing beforehand, finding it stopped after the tap would prove nothing.
    ASSERT_TRUE(eng::Audio::getInstance().isBackgroundMusicPlaying());
    const std::string savedBefore = savedFile();
    const nlohmann::json before = trace();
    // Forgets the calls made while the game started, so that the list below holds only what the
    // tap causes.
    _host.clearCalls();
    tap(promotion());
    frames(1);

    // Compared as a whole, so the order counts too: the exit dialog is disabled before the page is
    // asked for, and no other call is made.
    const std::vector<HostCall> expected = {
        {methods::PROMOTION_CLASS, "disableExitDialog", 1},
        {methods::PROMOTION_CLASS, "showApp", std::string(UIDtBtn::PROMOTION_PAGE)},
    };
    EXPECT_EQ(_host.calls(), expected);
    EXPECT_FALSE(eng::Audio::getInstance().isBackgroundMusicPlaying());
    EXPECT_EQ(trace(), before) << "the same cover, the same saved data";
    EXPECT_EQ(savedFile(), savedBefore);
    frames(120);
    EXPECT_FALSE(eng::Audio::getInstance().isBackgroundMusicPlaying()) << "the cover does not start it again";

    // Goes by way of the shop, which replaces the cover; it is the new cover that has the music
    // playing again.
    nextCover();
    EXPECT_TRUE(eng::Audio::getInstance().isBackgroundMusicPlaying());
}

} // namespace
