#pragma once
// One of the host application's own pages shown inside the game, for a host that has no pages of its own
// to show (the desktop window, the browser's page): the page's picture over the dimmed screen, with a close
// button. The frame loop goes on drawing under it. While it shows it swallows every touch and the back key,
// and it takes the focus keys (its close button is the one button they reach); the close button or the
// back key closes it. A screen shows at most one page at a time.

#include "engine/core/Scene.h"
#include "engine/input/KeyListener.h"
#include "engine/input/Touch.h"
#include "engine/ui/ColorLayer.h"
#include "engine/ui/widgets/Widget.h"

// The host's pages, by the host method that asks for each ("showApp", "showPrivcyDlg", "showCommAgent").
enum _HostPage { HOST_PAGE_PROMOTION = 0, HOST_PAGE_PRIVACY = 1, HOST_PAGE_AGREEMENT = 2 };

class HostPagePanel : public eng::ColorLayer {
public:
    // Shows the page over `scene`, unless a page shows there already.
    static void showOn(eng::Scene* scene, _HostPage page);
    // The page showing over `scene`, or null.
    static HostPagePanel* shownOn(eng::Scene* scene);

    static HostPagePanel* create(_HostPage page);
    bool init(_HostPage page);

    _HostPage getPage() const { return page; }
    // The close button (CLOSE_TAG), on touch ended.
    void closeBtnCallback(eng::ui::Widget* sender, eng::ui::TouchEventType type);
    // The back key closes the page.
    void onKeyReleased(eng::KeyCode key);
    // Claims every touch, so that whatever the page does not take, nothing beneath it gets.
    bool onTouchBegan(eng::Touch*) { return true; }

    static constexpr int PANEL_TAG = 7100;
    static constexpr int CLOSE_TAG = 7101;
    // Over everything a screen shows.
    static constexpr int Z_ORDER = 10000;
    static constexpr std::uint8_t DIM_OPACITY = 150;
    // Like a dialog: the tap that opened it, and one that follows at once, press nothing on it.
    static constexpr float SETTLING_SECONDS = 0.3f;
    static constexpr const char* PROMOTION_PICTURE = "gmore/page_more.png";
    static constexpr const char* PRIVACY_PICTURE = "gmore/page_privacy.png";
    static constexpr const char* AGREEMENT_PICTURE = "gmore/page_agreement.png";
    static constexpr const char* CLOSE_PICTURE = "gmore/page_close.png";
    static constexpr const char* CLOSE_PRESSED_PICTURE = "gmore/page_close_pressed.png";

protected:
    using eng::ColorLayer::init;
    ~HostPagePanel() override = default;

private:
    void close();

    _HostPage page = HOST_PAGE_PROMOTION;
};
