// The cover's privacy and agreement buttons played through the embedding on the baked assets: the
// agreement button as the host asks on every cover, its picture by the package type known at the time,
// and touches that open the host's pages and change nothing of the game's own.

#include "promo/UIPrivcy.h"

#include "promo/UIDtBtn.h"
#include "tests/promo/PromoTest.h"

namespace {

using platform::HostCall;
namespace methods = platform::methods;

class UIPrivcyTest : public testsupport::PromoTest {
protected:
    static eng::ui::Button* privacy() { return buttonOf<UIPrivcy>(UIPrivcy::PRIVACY_TAG); }
    static eng::ui::Button* agreement() { return buttonOf<UIPrivcy>(UIPrivcy::AGREEMENT_TAG); }

    // The privacy button sits centred on the screen's right edge: a player touches the half that shows.
    static void tapPrivacy() {
        const eng::Size size = privacy()->getContentSize();
        tap(privacy()->convertToWorldSpace({size.width / 4, size.height / 2}));
    }
};

TEST_F(UIPrivcyTest, TheAgreementButtonShowsUnlessTheHostSaysNoAskedAgainOnEveryCover) {
    startOnHost({&methods::IS_SHOW_COMM_AGENT});
    ASSERT_NE(privacy(), nullptr);
    EXPECT_EQ(privacy()->getNormalTextureFile(), "gmore/pr0.png");
    EXPECT_NE(agreement(), nullptr) << "a host that cannot say gets it";

    _host.provide(methods::IS_SHOW_COMM_AGENT.method, 0);
    nextCover();
    EXPECT_NE(privacy(), nullptr) << "the privacy button always shows";
    EXPECT_EQ(agreement(), nullptr);
    _host.provide(methods::IS_SHOW_COMM_AGENT.method, 1);
    nextCover();
    EXPECT_NE(agreement(), nullptr);
    EXPECT_EQ(hostCalls(methods::IS_SHOW_COMM_AGENT), 2) << "asked on the two covers that had the method";
}

// Both buttons keep to the visible right edge whatever the screen's shape: the privacy button centred on
// it near the bottom, the agreement button 60 in from it and higher up.
TEST_F(UIPrivcyTest, TheButtonsStandByTheVisibleRightEdge) {
    struct Case {
        const char* name;
        testsupport::Surface surface;
        float width; // visible, in design units
    };
    const Case cases[] = {{"16:9", {960, 540}, 960}, {"4:3", {1024, 768}, 720}, {"15:9", {900, 540}, 900}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOnHost({}, {{methods::IS_SHOW_COMM_AGENT, 1}}, c.surface);
        ASSERT_NE(privacy(), nullptr);
        ASSERT_NE(agreement(), nullptr);
        EXPECT_EQ(privacy()->getPosition(), eng::Vec2(c.width, 30));
        EXPECT_EQ(agreement()->getPosition(), eng::Vec2(c.width - 60, 100));
    }
}

TEST_F(UIPrivcyTest, TheAgreementWearsThePackageTypesPictureFromTheSecondCoverOn) {
    startOnHost({}, {{methods::GET_PKG_TYPE, 1}, {methods::IS_SHOW_COMM_AGENT, 1}});
    ASSERT_NE(agreement(), nullptr);
    EXPECT_EQ(agreement()->getNormalTextureFile(), UIPrivcy::AGREEMENT_PICTURE)
        << "the first cover builds it before the package type is asked";
    nextCover();
    EXPECT_EQ(agreement()->getNormalTextureFile(), UIPrivcy::TYPE_1_AGREEMENT_PICTURE);
}

TEST_F(UIPrivcyTest, TouchesOpenTheHostsPagesAndChangeNothingElse) {
    startOnHost({}, {{methods::IS_SHOW_COMM_AGENT, 1}});
    const std::string savedBefore = savedFile();
    const nlohmann::json before = trace();
    _host.clearCalls();
    tapPrivacy();
    tap(agreement());
    frames(1);

    const std::vector<HostCall> expected = {
        {methods::PROMOTION_CLASS, "showPrivcyDlg", 1},
        {methods::PROMOTION_CLASS, "showCommAgent", 0},
    };
    EXPECT_EQ(_host.calls(), expected);
    EXPECT_EQ(trace(), before) << "the same cover, the same saved data";
    EXPECT_EQ(savedFile(), savedBefore);
    EXPECT_TRUE(eng::Audio::getInstance().isBackgroundMusicPlaying());
}

} // namespace
