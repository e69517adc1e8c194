/*
 * Keeps each item both as a child and in _items, whose order is the order on screen, and places
 * the whole stack again after an addition, a margin change or a resize.
 */
#include "engine/ui/widgets/ListView.h"

namespace eng::ui {

ListView* ListView::create() { return createAndInit<ListView>(); }

bool ListView::init() {
    if (!Widget::init()) {
        return false;
    }
    setAnchorPoint({0, 0});
    return true;
}

void ListView::pushBackCustomItem(Widget* item) {
    if (!item) {
        return;
    }
    _items.emplace_back(item);
    addChild(item);
    placeItems();
}

void ListView::removeAllItems() {
    // Loops over a copy, so a change to _items during removal cannot upset it.
    for (const RefPtr<Widget>& item : std::vector<RefPtr<Widget>>(_items)) {
        removeChild(item.get());
    }
    _items.clear();
}

void ListView::setItemsMargin(float margin) {
    _margin = margin;
    placeItems();
}

void ListView::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    placeItems();
}

// Positions refer to anchors: in a view 200 high, an unscaled 50-high item anchored at 0.5 sits at
// y 175, and with margin 10 the next top is 140.
void ListView::placeItems() {
    float top = getContentSize().height;
    for (const RefPtr<Widget>& item : _items) {
        const Size& size = item->getContentSize();
        const float width = size.width * item->getScaleX();
        const float height = size.height * item->getScaleY();
        const Vec2& anchor = item->getAnchorPoint();
        item->setPosition(anchor.x * width, top - height + anchor.y * height);
        top -= height + _margin;
    }
}

} // namespace eng::ui
