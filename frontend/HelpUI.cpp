/*
 * Builds the help screen from its layout once, then replaces only the pages and dots when another
 * topic is chosen. Both init and introBtnCallback take the same path: topicOf gives the page list,
 * initPagePanel and initBottomPanel refill their panels, and setSelectedIntroBtn sets the button
 * pictures. The dots list ties the two panels together, since pageTurningEvent lights its entries
 * by page index. The widgets are looked up before any of this, because the helpers skip whatever
 * is null.
 */
#include "frontend/HelpUI.h"

#include "data/SpriteData.h"
#include "engine/core/BoundMethod.h"
#include "engine/ui/widgets/Layout.h"
#include "engine/ui/widgets/PageView.h"
#include "hud/DialogLayout.h"

#include <cstdio>
#include <iterator>
#include <string>

namespace {

// Points at one of HelpUI's static page arrays, so it owns nothing; the count goes along because
// the pointer has lost the array's length.
struct Topic {
    const char* const* pages;
    int count;
};

// An unknown tag falls back to the story pages, so a caller that must refuse other tags checks
// them first.
Topic topicOf(int tag) {
    switch (tag) {
    case HelpUI::PLAY_TAG:
        return {HelpUI::PLAY_INTRO_PAGES, static_cast<int>(std::size(HelpUI::PLAY_INTRO_PAGES))};
    case HelpUI::FIRM_TAG:
        return {HelpUI::FIRM_INTRO_PAGES, static_cast<int>(std::size(HelpUI::FIRM_INTRO_PAGES))};
    default:
        return {HelpUI::STORY_INTRO_PAGES, static_cast<int>(std::size(HelpUI::STORY_INTRO_PAGES))};
    }
}

// Picture 2 is the selected look and 1 the plain one: the story format gives
// ui/story_intro_btn_2.png when selected.
std::string buttonPicture(const char* format, bool selected) {
    char name[64];
    std::snprintf(name, sizeof name, format, selected ? 2 : 1);
    return name;
}

} // namespace

HelpUI* HelpUI::create() { return eng::createAndInit<HelpUI>(); }

bool HelpUI::init() {
    if (!BaseUIScene::init()) {
        return false;
    }
    eng::ui::Widget* layout = addScreenLayout(LAYOUT_FILE);
    // Without a layout the screen still opens with its frame alone; the panels and buttons stay
    // null.
    if (!layout) {
        return true;
    }
    // Centred on the visible width, so the topics and pages stay in the middle of any screen.
    SpriteData::AddNodeX(layout, 0.5f);
    const auto topic = eng::bindMethod(this, &HelpUI::introBtnCallback);
    storyBtn = dynamic_cast<eng::ui::Button*>(DialogLayout::attach(layout, STORY_TAG, LAYOUT_FILE, topic));
    playBtn = dynamic_cast<eng::ui::Button*>(DialogLayout::attach(layout, PLAY_TAG, LAYOUT_FILE, topic));
    firmBtn = dynamic_cast<eng::ui::Button*>(DialogLayout::attach(layout, FIRM_TAG, LAYOUT_FILE, topic));
    pagePanel = DialogLayout::findTagged(layout, PAGE_PANEL_TAG, LAYOUT_FILE);
    dotPanel = DialogLayout::findTagged(layout, DOT_PANEL_TAG, LAYOUT_FILE);

    const Topic story = topicOf(STORY_TAG);
    initPagePanel(story.pages, story.count);
    setSelectedIntroBtn(STORY_TAG);
    initBottomPanel(story.count);
    return true;
}

void HelpUI::initPagePanel(const char* const* pages, int count) {
    if (!pagePanel) {
        return;
    }
    eng::ui::PageView* pageView = eng::ui::PageView::create();
    pageView->setTouchEnabled(true);
    pageView->setFocusName("pages");
    pageView->setContentSize(pagePanel->getContentSize());
    const eng::Size size = pageView->getContentSize();
    for (int i = 0; i < count; ++i) {
        eng::ui::Layout* page = eng::ui::Layout::create();
        page->setContentSize(size);
        eng::ui::ImageView* picture = eng::ui::ImageView::create(pages[i]);
        picture->setTouchEnabled(true);
        picture->setPosition(size.width / 2, size.height / 2);
        page->addChild(picture);
        pageView->addPage(page);
    }
    pagePanel->removeAllChildrenWithCleanup(true);
    pageView->addPageTurnListener(eng::bindMethod(this, &HelpUI::pageTurningEvent));
    pagePanel->addChild(pageView);
}

void HelpUI::initBottomPanel(int count) {
    // Cleared before the panel check, so no lit picture of the previous topic stays in the list
    // for pageTurningEvent.
    dots.clear();
    if (!dotPanel) {
        return;
    }
    dotPanel->removeAllChildrenWithCleanup(true);
    // The table holds places for three dots at most, so a longer topic would get three; three
    // pages give row 2 with x at 70, 100 and 130, and a count of 0 gives row -1 and no dots.
    const int row = std::min(count, static_cast<int>(std::size(BOTTOM_IMG_POSITION))) - 1;
    for (int i = 0; i <= row; ++i) {
        eng::ui::ImageView* dot = eng::ui::ImageView::create(BOTTOM_IMG_CHECK);
        eng::ui::ImageView* lit = eng::ui::ImageView::create(BOTTOM_IMG_CHECKED);
        const eng::Size dotSize = dot->getContentSize();
        lit->setPosition(dotSize.width / 2, dotSize.height / 2);
        lit->setVisible(i == 0);
        dot->addChild(lit);
        dot->setPosition(static_cast<float>(BOTTOM_IMG_POSITION[row][i][0]),
                         static_cast<float>(BOTTOM_IMG_POSITION[row][i][1]));
        dotPanel->addChild(dot);
        // Only the lit child is kept: hiding it leaves the plain dot on show.
        dots.emplace_back(lit);
    }
}

void HelpUI::pageTurningEvent(eng::ui::Widget* sender) {
    auto* pageView = dynamic_cast<eng::ui::PageView*>(sender);
    if (pageView == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < dots.size(); ++i) {
        dots[i]->setVisible(i == pageView->getCurrentPageIndex());
    }
}

void HelpUI::setSelectedIntroBtn(unsigned tag) {
    const std::pair<eng::ui::Button*, const char*> topics[] = {
        {storyBtn.get(), STORY_INTRO_BTN_IMG},
        {playBtn.get(), PLAY_INTRO_BTN_IMG},
        {firmBtn.get(), FIRM_INTRO_BTN_IMG},
    };
    for (const auto& [button, format] : topics) {
        if (button != nullptr) {
            button->loadTextureNormal(buttonPicture(format, static_cast<unsigned>(button->getTag()) == tag));
        }
    }
}

void HelpUI::introBtnCallback(eng::ui::Widget* sender, eng::ui::TouchEventType type) {
    if (type != eng::ui::TouchEventType::Ended || sender->getTag() == currentIntro) {
        return;
    }
    const int tag = sender->getTag();
    // topicOf would show the story for a foreign tag, so such a tag stops here before currentIntro
    // changes.
    if (tag != STORY_TAG && tag != PLAY_TAG && tag != FIRM_TAG) {
        return;
    }
    currentIntro = tag;
    const Topic topic = topicOf(tag);
    initPagePanel(topic.pages, topic.count);
    initBottomPanel(topic.count);
    setSelectedIntroBtn(static_cast<unsigned>(tag));
}
