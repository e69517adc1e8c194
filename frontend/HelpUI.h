#pragma once
// The help screen, reached from the settings panel: "HelpUI.json" over the shared frame, with three topics
// (story, play, firm). The selected topic's pages show in a page view that turns on a swipe, with one dot
// per page under it, lit for the page on show; the selected topic's button wears its second picture.
// Choosing the topic on show again changes nothing, so the page being read stays.
//
// The layout is centred on the visible width: it is made to fit a 4:3 screen in the middle of 960 units.

#include "engine/core/RefPtr.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ImageView.h"
#include "frontend/BaseUIScene.h"

#include <vector>

class HelpUI : public BaseUIScene {
public:
    static HelpUI* create();
    // Fails only when the frame fails; a layout without a tagged widget leaves that part out (logged).
    bool init() override;

    // Fills the page view with `count` pictures of `pages`.
    void initPagePanel(const char* const* pages, int count);
    // One dot per page, the first lit.
    void initBottomPanel(int count);
    // The topic of that tag wears its selected picture, the others their plain one.
    void setSelectedIntroBtn(unsigned tag);
    // A topic button (703, 704, 705), on touch ended.
    void introBtnCallback(eng::ui::Widget* sender, eng::ui::TouchEventType type);
    // Lights the dot of the page on show.
    void pageTurningEvent(eng::ui::Widget* sender);

    virtual int getCurrentIntro() { return currentIntro; }
    // The lit dots, one per page, in page order.
    virtual const std::vector<eng::RefPtr<eng::ui::ImageView>>& getDots() { return dots; }

    static constexpr const char* LAYOUT_FILE = "HelpUI.json";
    static constexpr int PAGE_PANEL_TAG = 702;
    static constexpr int STORY_TAG = 703;
    static constexpr int PLAY_TAG = 704;
    static constexpr int FIRM_TAG = 705;
    static constexpr int DOT_PANEL_TAG = 706;

    static constexpr const char* STORY_INTRO_PAGES[] = {"ui/story_intro_1.png"};
    static constexpr const char* PLAY_INTRO_PAGES[] = {"ui/play_intro_1.png", "ui/play_intro_2.png",
                                                       "ui/play_intro_3.png"};
    static constexpr const char* FIRM_INTRO_PAGES[] = {"ui/firm_intro_1.png"};
    static constexpr const char* STORY_INTRO_BTN_IMG = "ui/story_intro_btn_%d.png";
    static constexpr const char* PLAY_INTRO_BTN_IMG = "ui/play_intro_btn_%d.png";
    static constexpr const char* FIRM_INTRO_BTN_IMG = "ui/firm_intro_btn_%d.png";
    static constexpr const char* BOTTOM_IMG_CHECK = "ui/intro_check.png";
    static constexpr const char* BOTTOM_IMG_CHECKED = "ui/intro_checked.png";
    // The dots' places in the dot panel, by page count (row count - 1), one (x, y) pair per page.
    static constexpr int BOTTOM_IMG_POSITION[3][3][2] = {
        {{100, 25}, {0, 0}, {0, 0}},
        {{85, 25}, {115, 25}, {0, 0}},
        {{70, 25}, {100, 25}, {130, 25}},
    };

protected:
    ~HelpUI() override = default;

private:
    eng::RefPtr<eng::ui::Widget> pagePanel;
    eng::RefPtr<eng::ui::Widget> dotPanel;
    eng::RefPtr<eng::ui::Button> storyBtn;
    eng::RefPtr<eng::ui::Button> playBtn;
    eng::RefPtr<eng::ui::Button> firmBtn;
    int currentIntro = STORY_TAG;
    std::vector<eng::RefPtr<eng::ui::ImageView>> dots;
};
