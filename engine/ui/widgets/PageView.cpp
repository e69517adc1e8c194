/*
 * Derives the place of every page from two values: _current, the page that rests in view, and
 * _offset, how far the row is shifted from that rest. A drag writes _offset directly, turnTo
 * changes both so that nothing jumps, and update shrinks _offset to zero while no drag is on. Each
 * of them then calls placePages, which turns the two values into positions.
 */
#include "engine/ui/widgets/PageView.h"

#include "engine/core/Director.h"

#include <cmath>

namespace eng::ui {

namespace {
constexpr float SLIDE_RATE = 15; // of the remaining distance per second: settles in about a fifth of a second
constexpr float SETTLED_DISTANCE = 0.5f; // design units
} // namespace

PageView* PageView::create() { return createAndInit<PageView>(); }

bool PageView::init() {
    if (!Widget::init()) {
        return false;
    }
    setAnchorPoint({0, 0});
    setTouchEnabled(true);
    scheduleUpdate();
    return true;
}

void PageView::addPage(Layout* page) {
    if (!page) {
        return;
    }
    _pages.emplace_back(page);
    addChild(page);
    placePages();
}

void PageView::removeAllPages() {
    for (const RefPtr<Layout>& page : std::vector<RefPtr<Layout>>(_pages)) {
        removeChild(page.get());
    }
    _pages.clear();
    _current = 0;
    _offset = 0;
}

void PageView::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    placePages();
}

void PageView::scrollToPage(std::size_t index) {
    if (_pages.empty()) {
        return;
    }
    turnTo(std::min(index, _pages.size() - 1));
}

bool PageView::canTakeFocus() const { return isTouchEnabled() && isEnabled() && _pages.size() > 1; }

void PageView::pressByKey() {
    if (!_pages.empty()) {
        turnTo((_current + 1) % _pages.size());
    }
}

void PageView::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    // The frame lies outside the view's box, clear of the pages drawn over it.
    drawFocusFrame(renderer, *this, nodeToWorld);
}

void PageView::turnTo(std::size_t index) {
    if (index == _current) {
        return;
    }
    // Keep the pages where they are on screen and let them slide from there.
    const float width = getContentSize().width;
    // Going from page 0 to 1 at width 300 adds 300, so page 0 stays at x 0 until update slides it.
    // The casts come before the subtraction because an unsigned difference would wrap when turning
    // back.
    _offset += (static_cast<float>(index) - static_cast<float>(_current)) * width;
    _current = index;
    placePages();
    // A listener may release this view or add another listener, hence the held reference and the
    // copied list.
    RefPtr<Widget> self(this);
    for (const PageTurnCallback& callback : std::vector<PageTurnCallback>(_pageTurnCallbacks)) {
        callback(this);
    }
}

void PageView::placePages() {
    const Size& size = getContentSize();
    for (std::size_t i = 0; i < _pages.size(); ++i) {
        Layout& page = *_pages[i];
        const float x = (static_cast<float>(i) - static_cast<float>(_current)) * size.width + _offset;
        page.setAnchorPoint({0, 0});
        page.setContentSize(size);
        page.setPosition(x, 0);
        // A page a full width away is hidden, so at rest only the current one shows.
        page.setVisible(std::abs(x) < size.width);
    }
}

void PageView::update(float dt) {
    if (_dragging || _offset == 0) {
        return;
    }
    // At 60 frames a second the factor is 0.75. A frame longer than 1/15 second would make it
    // negative and throw the pages past their place, hence the floor at zero.
    _offset *= std::max(0.0f, 1 - SLIDE_RATE * dt);
    if (std::abs(_offset) < SETTLED_DISTANCE) {
        _offset = 0;
    }
    placePages();
}

bool PageView::touchBegan(Touch* touch) {
    if (!Widget::touchBegan(touch)) {
        return false;
    }
    _dragging = true;
    // A touch may catch the pages mid-slide; the drag then carries on from where they are.
    _dragStartOffset = _offset;
    _dragStartFrame = Director::getInstance()->getFrameCount();
    return true;
}

void PageView::touchMoved(Touch* touch) {
    Widget::touchMoved(touch);
    if (!_dragging) {
        return;
    }
    _offset = _dragStartOffset + touch->getLocation().x - touch->getStartLocation().x;
    placePages();
}

void PageView::touchEnded(Touch* touch) {
    Widget::touchEnded(touch);
    if (!std::exchange(_dragging, false)) {
        return;
    }
    // Only this touch's own travel counts, not an offset left from an earlier slide. At width 300
    // a drag over 100 turns the page at any speed, and one of 30 does within 15 frames.
    const float drag = touch->getLocation().x - touch->getStartLocation().x;
    const bool quick = Director::getInstance()->getFrameCount() - _dragStartFrame <= FLICK_FRAMES;
    const bool turns =
        std::abs(drag) > getContentSize().width / 3 || (quick && std::abs(drag) >= FLICK_DISTANCE);
    if (!turns) {
        return;
    }
    // Dragging left brings the next page in.
    if (drag < 0 && _current + 1 < _pages.size()) {
        turnTo(_current + 1);
    } else if (drag > 0 && _current > 0) {
        turnTo(_current - 1);
    }
}

void PageView::touchCancelled(Touch* touch) {
    Widget::touchCancelled(touch);
    _dragging = false;
}

} // namespace eng::ui
