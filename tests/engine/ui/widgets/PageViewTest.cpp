#include "engine/ui/widgets/PageView.h"

#include "engine/ui/KeyFocus.h"
#include "engine/ui/widgets/ImageView.h"
#include "tests/engine/input/InputTestSupport.h"
#include "tests/engine/render/RecordingRenderer.h"

#include <gmock/gmock.h>

namespace eng::test {
namespace {

using testing::ElementsAre;

// A 300 x 200 view at (100, 100) with three pages, each holding a touch-enabled picture over its whole area.
class PageViewTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        writePng("page.png", solidImage(300, 200, {255, 255, 255, 255}));
        pageView = ui::PageView::create();
        pageView->setContentSize({300, 200});
        pageView->setPosition(100, 100);
        for (int i = 0; i < 3; ++i) {
            ui::Layout* page = ui::Layout::create();
            ui::ImageView* picture = ui::ImageView::create("page.png");
            // Touches land on these pictures first, so the swipes also show that a touch-enabled
            // child does not keep the view from turning.
            picture->setTouchEnabled(true);
            picture->setPosition(150, 100);
            page->addChild(picture);
            pageView->addPage(page);
        }
        // The index is read while the listener runs, so each entry is the page turned to, not the
        // one left.
        pageView->addPageTurnListener([this](ui::Widget* sender) {
            turns.push_back(static_cast<ui::PageView*>(sender)->getCurrentPageIndex());
        });
        runScene()->addChild(pageView);
    }

    // A drag from x0 to x1 at mid height, in `steps` moves one frame apart.
    void drag(float x0, float x1, int steps) {
        // The view spans 100 to 300 vertically, so 200 is its middle.
        touchDown({x0, 200});
        // Starts at 1 because the finger is already down at x0; the last move lands on x1, so the
        // release adds no distance.
        for (int i = 1; i <= steps; ++i) {
            touchMove({x0 + (x1 - x0) * i / steps, 200});
        }
        touchUp({x1, 200});
    }

    ui::PageView* pageView = nullptr;
    std::vector<std::size_t> turns;
};

TEST_F(PageViewTest, TurnsOnASwipeOverAThirdOrAQuickFlick) {
    struct Case {
        const char* name;
        float from;
        float to;
        int steps;
        std::size_t pageAfter;
    };
    // Each case starts where the previous one left the view.
    const Case cases[] = {
        {"slow drag left over a third", 350, 240, 30, 1},
        {"slow drag left under a third", 350, 260, 30, 1},
        {"quick flick left", 350, 310, 3, 2},
        {"drag left past the last page", 350, 150, 30, 2},
        {"slow drag right over a third", 200, 320, 30, 1},
        {"quick flick right, too short", 200, 220, 3, 1},
        {"quick flick right", 200, 240, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drag(c.from, c.to, c.steps);
        // Checked before the settling frames: the index changes at the release, not when the pages
        // come to rest.
        EXPECT_EQ(pageView->getCurrentPageIndex(), c.pageAfter);
        runFrames(60);
    }
    // Seven gestures give four entries, since those that leave the page unchanged notify nobody.
    EXPECT_THAT(turns, ElementsAre(1u, 2u, 1u, 0u));
}

TEST_F(PageViewTest, OnlyTheCurrentPageShowsOnceThePagesSettle) {
    drag(350, 200, 20);
    runFrames(60);
    const auto& pages = pageView->getPages();
    EXPECT_FALSE(pages[0]->isVisible());
    EXPECT_TRUE(pages[1]->isVisible());
    EXPECT_FALSE(pages[2]->isVisible());
    EXPECT_EQ(pages[1]->getPosition(), Vec2(0, 0));
}

// Mid-turn two pages show side by side, and each draws only inside the view: not over what lies beside it.
TEST_F(PageViewTest, TurningPagesDrawOnlyInsideTheView) {
    touchDown({350, 200});
    touchMove({250, 200});
    RecordingRenderer renderer;
    director().getRunningScene()->visit(renderer, AffineTransform::identity());
    ASSERT_EQ(renderer.quads.size(), 2u) << "the page leaving and the page coming";
    for (const std::optional<Rect>& clip : renderer.clips) {
        EXPECT_EQ(clip, Rect(100, 100, 300, 200));
    }
    EXPECT_EQ(renderer.getClip(), std::nullopt) << "nothing after the view is confined";
}

// The finger travels 200, twice the distance that turns a page on release, so only the cancel can
// explain that nothing turns.
TEST_F(PageViewTest, ACancelledSwipeTurnsNothing) {
    touchDown({350, 200});
    touchMove({150, 200});
    touchCancel({150, 200});
    runFrames(60);
    EXPECT_EQ(pageView->getCurrentPageIndex(), 0u);
    EXPECT_TRUE(turns.empty());
    EXPECT_EQ(pageView->getPages()[0]->getPosition(), Vec2(0, 0));
}

TEST_F(PageViewTest, TheFocusKeysPressTurnToTheNextPageAndFromTheLastToTheFirst) {
    director().getRunningScene()->setModal(true);
    ASSERT_TRUE(KeyFocus::press()) << "the first key shows the focus on the view";
    EXPECT_EQ(KeyFocus::focused(), pageView);
    for (int press = 0; press < 3; ++press) {
        // From page 0 the presses lead to 1, 2 and back to 0. The press that showed the focus
        // turned nothing, so it leaves no entry.
        KeyFocus::press();
    }
    EXPECT_THAT(turns, ElementsAre(1u, 2u, 0u));

    // A single page has nothing to turn to: the view is no stop for the focus.
    pageView->removeAllPages();
    pageView->addPage(ui::Layout::create());
    EXPECT_FALSE(pageView->canTakeFocus());
}

} // namespace
} // namespace eng::test
