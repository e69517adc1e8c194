/*
 * Turns the touches the dispatcher delivers into selected, unselected and activate calls on child
 * items. The item under a touch as it begins is kept in _pressedItem, and later events are judged
 * against that item, not against whatever lies under the finger by then. Ended, cancelled and
 * onExit each empty _pressedItem, which is what lets another touch begin.
 */
#include "engine/ui/Menu.h"

#include "engine/input/HitTest.h"
#include "engine/input/InputDispatcher.h"

namespace eng {

Menu* Menu::create(std::initializer_list<MenuItem*> items) { return createAndInit<Menu>(items); }

bool Menu::init(std::initializer_list<MenuItem*> items) {
    if (!Layer::init()) {
        return false;
    }
    setPosition(0, 0);
    setTouchEnabled(true);
    for (MenuItem* item : items) {
        if (item) {
            addChild(item);
        }
    }
    TouchListener* listener = TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onBegan = [this](Touch* touch) { return touchBegan(touch); };
    listener->onMoved = [this](Touch* touch) { touchMoved(touch); };
    listener->onEnded = [this](Touch* touch) { touchEnded(touch); };
    listener->onCancelled = [this](Touch* touch) { touchCancelled(touch); };
    InputDispatcher::getInstance()->addTouchListener(listener, this);
    return true;
}

MenuItem* Menu::itemAt(Vec2 worldPoint) const {
    const auto& children = getChildren();
    // The item drawn last is on top.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(it->get());
        if (item && item->isVisible() && item->isEnabled() && isPointOnNode(*item, worldPoint)) {
            return item;
        }
    }
    return nullptr;
}

bool Menu::touchBegan(Touch* touch) {
    if (_pressedItem) {
        return false; // one touch at a time
    }
    MenuItem* item = itemAt(touch->getLocation());
    if (!item) {
        return false;
    }
    _pressedItem = item;
    item->selected();
    return true;
}

void Menu::touchMoved(Touch* touch) {
    if (!_pressedItem) {
        return;
    }
    // itemAt skips hidden and disabled items, so an item disabled in mid-touch loses its pressed
    // look at the next move.
    const bool over = itemAt(touch->getLocation()) == _pressedItem.get();
    if (over != _pressedItem->isSelected()) {
        over ? _pressedItem->selected() : _pressedItem->unselected();
    }
}

void Menu::touchEnded(Touch* touch) {
    // Taken out of the member before activate runs: a call-back that makes the menu exit then
    // finds nothing pressed, and the local reference keeps the item alive meanwhile.
    RefPtr<MenuItem> item = std::move(_pressedItem);
    if (!item) {
        return;
    }
    item->unselected();
    if (itemAt(touch->getLocation()) == item.get()) {
        item->activate();
    }
}

void Menu::touchCancelled(Touch*) {
    if (RefPtr<MenuItem> item = std::move(_pressedItem)) {
        item->unselected();
    }
}

void Menu::onExit() {
    touchCancelled(nullptr);
    Layer::onExit();
}

} // namespace eng
