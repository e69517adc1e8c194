// The help screen played through the embedding on the baked assets: its topics with their pages and page
// dots, a swipe lighting the dot of the page on show, and the selected topic touched again rebuilding
// nothing.

#include "frontend/HelpUI.h"

#include "engine/ui/widgets/PageView.h"
#include "tests/frontend/FrontEndTest.h"

#include <vector>

namespace {

using testsupport::FrontEndTest;

class HelpUITest : public FrontEndTest {
protected:
    void SetUp() override {
        FrontEndTest::SetUp();
        press(BaseUIScene::SETTINGS_TAG);
        press(BaseUIScene::HELP_TAG, widget(BaseUIScene::SETTINGS_PANEL_TAG));
        ASSERT_EQ(sceneName(), "help");
    }

    static HelpUI* help() { return running<HelpUI>(); }

    static eng::ui::PageView* pageView() {
        eng::Node* panel = widget(HelpUI::PAGE_PANEL_TAG);
        return panel != nullptr && panel->getChildrenCount() == 1
                   ? dynamic_cast<eng::ui::PageView*>(panel->getChildren().front().get())
                   : nullptr;
    }

    struct Dot {
        eng::Vec2 at;
        bool lit;
        bool operator==(const Dot&) const = default;
    };
    friend std::ostream& operator<<(std::ostream& out, const Dot& dot) {
        return out << "(" << dot.at.x << ", " << dot.at.y << (dot.lit ? ") lit" : ")");
    }
    // The dots in the dot panel, where they sit in it and whether each is lit.
    static std::vector<Dot> dots() {
        std::vector<Dot> shown;
        for (const eng::RefPtr<eng::Node>& dot : widget(HelpUI::DOT_PANEL_TAG)->getChildren()) {
            const bool lit = dot->getChildrenCount() == 1 && dot->getChildren().front()->isVisible();
            shown.push_back({dot->getPosition(), lit});
        }
        return shown;
    }

    static std::string topicPicture(int tag) { return widget<eng::ui::Button>(tag)->getNormalTextureFile(); }

    // A finger dragged leftwards across the page view, over half its width, as a player turns a page; then
    // the pages settle.
    static void swipeLeft() {
        const eng::Vec2 from = centreOf(*pageView());
        drag(from, from - eng::Vec2(pageView()->getContentSize().width * 0.6f, 0), 20);
        frames(30);
    }
};

TEST_F(HelpUITest, OpensOnTheStoryTopicWithOnePageAndOneLitDot) {
    EXPECT_EQ(help()->getCurrentIntro(), HelpUI::STORY_TAG);
    ASSERT_NE(pageView(), nullptr);
    EXPECT_EQ(pageView()->getPageCount(), 1u);
    EXPECT_EQ(dots(), (std::vector<Dot>{{{100, 25}, true}}));
    EXPECT_EQ(topicPicture(HelpUI::STORY_TAG), "ui/story_intro_btn_2.png");
    EXPECT_EQ(topicPicture(HelpUI::PLAY_TAG), "ui/play_intro_btn_1.png");
    EXPECT_EQ(topicPicture(HelpUI::FIRM_TAG), "ui/firm_intro_btn_1.png");
}

TEST_F(HelpUITest, EachTopicShowsItsPagesAndDotsAndWearsItsSelectedPicture) {
    struct Case {
        int tag;
        std::size_t pages;
        std::vector<Dot> dots;
        const char* selectedPicture;
    };
    const Case cases[] = {
        {HelpUI::PLAY_TAG,
         3,
         {{{70, 25}, true}, {{100, 25}, false}, {{130, 25}, false}},
         "ui/play_intro_btn_2.png"},
        {HelpUI::FIRM_TAG, 1, {{{100, 25}, true}}, "ui/firm_intro_btn_2.png"},
        {HelpUI::STORY_TAG, 1, {{{100, 25}, true}}, "ui/story_intro_btn_2.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        press(c.tag);
        EXPECT_EQ(help()->getCurrentIntro(), c.tag);
        ASSERT_NE(pageView(), nullptr) << "one page view, the old one gone";
        EXPECT_EQ(pageView()->getPageCount(), c.pages);
        EXPECT_EQ(dots(), c.dots);
        for (int topic : {HelpUI::STORY_TAG, HelpUI::PLAY_TAG, HelpUI::FIRM_TAG}) {
            EXPECT_EQ(topicPicture(topic) == c.selectedPicture, topic == c.tag) << topic;
        }
    }
}

TEST_F(HelpUITest, SwipingLightsOnlyTheDotOfThePageOnShowAndTheSelectedTopicKeepsIt) {
    press(HelpUI::PLAY_TAG);
    swipeLeft();
    swipeLeft();
    EXPECT_EQ(pageView()->getCurrentPageIndex(), 2u);
    EXPECT_EQ(dots(), (std::vector<Dot>{{{70, 25}, false}, {{100, 25}, false}, {{130, 25}, true}}));

    const eng::ui::PageView* reading = pageView();
    press(HelpUI::PLAY_TAG);
    EXPECT_EQ(pageView(), reading) << "nothing rebuilt";
    EXPECT_EQ(pageView()->getCurrentPageIndex(), 2u);
    EXPECT_TRUE(dots()[2].lit);
}

} // namespace
