#pragma once
// Pages side by side, one shown at a time; a horizontal swipe turns to the next or previous page.
//
// A touch that begins on the view drags the pages with it. When it ends, the view turns one page in the
// drag's direction if the drag went over a third of the view's width, or if it was a quick flick (at
// least FLICK_DISTANCE units within FLICK_FRAMES frames); otherwise the pages slide back. Page-turn
// listeners hear of every change of the current page. Pages out of view are hidden, so they neither draw
// outside the view nor take touches.
//
// A view of more than one page takes the keyboard and pad focus (engine/ui/KeyFocus.h): a press turns to
// the next page, and from the last back to the first, so a player without a touch screen reads them all.

#include "engine/core/RefPtr.h"
#include "engine/ui/Focusable.h"
#include "engine/ui/widgets/Layout.h"
#include "engine/ui/widgets/Widget.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace eng::ui {

class PageView : public Widget, public Focusable {
public:
    using PageTurnCallback = std::function<void(Widget* sender)>;
    static constexpr float FLICK_DISTANCE = 30; // design units
    static constexpr std::uint64_t FLICK_FRAMES = 15;

    static PageView* create();
    bool init() override;

    // Pages fill the view: they are sized to it and placed by the view.
    void addPage(Layout* page);
    void removeAllPages();
    const std::vector<RefPtr<Layout>>& getPages() const { return _pages; }
    std::size_t getPageCount() const { return _pages.size(); }
    // 0 when there are no pages.
    std::size_t getCurrentPageIndex() const { return _current; }
    // Slides to that page (clamped to the pages there are); listeners hear of it when the page changes.
    void scrollToPage(std::size_t index);

    void addPageTurnListener(PageTurnCallback callback) { _pageTurnCallbacks.push_back(std::move(callback)); }

    bool canTakeFocus() const override;
    void pressByKey() override;

    bool clipsChildren() const override { return true; }
    void setContentSize(const Size& size) override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

    PageView() = default;

protected:
    ~PageView() override = default;

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;

private:
    void turnTo(std::size_t index);
    void placePages();

    std::vector<RefPtr<Layout>> _pages;
    std::vector<PageTurnCallback> _pageTurnCallbacks;
    std::size_t _current = 0;
    float _offset = 0; // design units the pages are shifted from their resting place, right positive
    bool _dragging = false;
    float _dragStartOffset = 0;
    std::uint64_t _dragStartFrame = 0;
};

} // namespace eng::ui
