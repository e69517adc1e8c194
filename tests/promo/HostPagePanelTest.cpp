// The host's pages shown inside the game, as a host without pages of its own shows them: over the cover,
// with the frame loop going on under them, every touch and the back key taken, and three ways to close.

#include "promo/HostPagePanel.h"

#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/KeyFocus.h"
#include "promo/UIPrivcy.h"
#include "tests/promo/PromoTest.h"
#include "tests/support/LogCapture.h"

#include <functional>

namespace {

namespace methods = platform::methods;

class HostPagePanelTest : public testsupport::PromoTest {
protected:
    static HostPagePanel* panel() { return HostPagePanel::shownOn(scene()); }
    static int panelsShown() {
        return static_cast<int>(std::count_if(
            scene()->getChildren().begin(), scene()->getChildren().end(),
            [](const eng::RefPtr<eng::Node>& child) { return dynamic_cast<HostPagePanel*>(child.get()); }));
    }
    // The page as the host shows it, then the frames it settles for.
    static void showSettled(int page) {
        tavoline_show_host_page(page);
        frames(30);
    }
};

TEST_F(HostPagePanelTest, ItShowsTheAskedPageOverTheCoverWhileTheCoverGoesOnAndTakesEveryTouch) {
    const struct {
        int page;
        const char* picture;
    } pages[] = {{TAVOLINE_PAGE_PROMOTION, HostPagePanel::PROMOTION_PICTURE},
                 {TAVOLINE_PAGE_PRIVACY, HostPagePanel::PRIVACY_PICTURE},
                 {TAVOLINE_PAGE_AGREEMENT, HostPagePanel::AGREEMENT_PICTURE}};
    for (const auto& page : pages) {
        SCOPED_TRACE(page.picture);
        startOver();
        showSettled(page.page);
        ASSERT_NE(panel(), nullptr);
        bool pictured = false;
        for (const eng::RefPtr<eng::Node>& child : panel()->getChildren()) {
            if (auto* sprite = dynamic_cast<eng::Sprite*>(child.get())) {
                pictured =
                    sprite->getTexture() == eng::TextureCache::getInstance()->getTextureForKey(page.picture);
            }
        }
        EXPECT_TRUE(pictured);
    }

    // The cover's big start button pulses on beneath the page: its actions run, frame after frame.
    const eng::Node* start = scene()->getChildByTag(CoverScene::BIG_START_TAG);
    ASSERT_NE(start, nullptr);
    const float scale = start->getScale();
    frames(10);
    EXPECT_NE(start->getScale(), scale) << "the frame loop goes on";

    // Taps on what it covers reach nothing: no second page, no host call, no start.
    _host.clearCalls();
    const eng::ui::Button* privacy = buttonOf<UIPrivcy>(UIPrivcy::PRIVACY_TAG);
    ASSERT_NE(privacy, nullptr);
    const eng::Size size = privacy->getContentSize();
    tap(privacy->convertToWorldSpace({size.width / 4, size.height / 2}));
    tap(start);
    tavoline_show_host_page(TAVOLINE_PAGE_PRIVACY);
    frames(1);
    EXPECT_EQ(hostCalls(methods::SHOW_PRIVCY_DLG), 0);
    EXPECT_EQ(sceneName(), "cover");
    EXPECT_EQ(saved().getGameTimes(), 0);
    EXPECT_EQ(panelsShown(), 1) << "a page already showing is not shown again";

    const testsupport::LogCapture log;
    press(HostPagePanel::CLOSE_TAG);
    tavoline_show_host_page(7);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_EQ(log.problems(),
              std::vector<std::string>{"embedding: tavoline_show_host_page with unknown page 7"});
}

TEST_F(HostPagePanelTest, ItsCloseButtonTheFocusKeysAndTheBackKeyEachCloseItWithoutLeavingTheGame) {
    const struct {
        const char* name;
        std::function<void()> close;
    } ways[] = {
        {"the close button", [] { press(HostPagePanel::CLOSE_TAG); }},
        {"the focus keys",
         [] {
             // The first key shows the focus, on the one button there is; Enter presses it.
             EXPECT_EQ(tavoline_focus_move(TAVOLINE_FOCUS_LEFT), 1);
             ASSERT_NE(eng::KeyFocus::focused(), nullptr);
             EXPECT_EQ(eng::KeyFocus::focused()->getTag(), HostPagePanel::CLOSE_TAG);
             EXPECT_EQ(tavoline_focus_press(), 1);
             frames(1);
         }},
        {"the back key", [] { backKey(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        showSettled(TAVOLINE_PAGE_AGREEMENT);
        ASSERT_NE(panel(), nullptr);
        way.close();
        EXPECT_EQ(panel(), nullptr);
        EXPECT_EQ(sceneName(), "cover");
        EXPECT_EQ(exitRequests(), 0);
    }
    backKey();
    EXPECT_EQ(exitRequests(), 1) << "with no page the back key leaves from the cover again";
}

} // namespace
