/*
 * Turns the touches of one listener into Began, Moved, Ended and Canceled reports to the widget's
 * call-back. The listener forwards to four virtual touch steps: touchBegan() claims a touch by
 * setting _tracking, and the later steps do nothing unless it is set. A touch that ends over the
 * widget must still pass endOfPress(), which lets one press take effect per frame; reportTap()
 * sends key presses through the same gate.
 */
#include "engine/ui/widgets/Widget.h"

#include "engine/core/Director.h"
#include "engine/input/HitTest.h"
#include "engine/input/InputDispatcher.h"

namespace eng::ui {

Widget* Widget::create() { return createAndInit<Widget>(); }

bool Widget::init() {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint({0.5f, 0.5f});
    _listener = TouchListener::create();
    _listener->onBegan = [this](Touch* touch) { return touchBegan(touch); };
    _listener->onMoved = [this](Touch* touch) { touchMoved(touch); };
    _listener->onEnded = [this](Touch* touch) { touchEnded(touch); };
    _listener->onCancelled = [this](Touch* touch) { touchCancelled(touch); };
    InputDispatcher::getInstance()->addTouchListener(_listener.get(), this);
    return true;
}

bool Widget::hitTest(Vec2 worldPoint) const {
    if (!isPointOnNode(*this, worldPoint)) {
        return false;
    }
    // A point on the widget may still be cut off by a clipping ancestor, so the whole parent chain
    // is checked, passing over nodes that are not widgets.
    for (const Node* ancestor = getParent(); ancestor; ancestor = ancestor->getParent()) {
        const auto* widget = dynamic_cast<const Widget*>(ancestor);
        if (widget && widget->clipsChildren() && !isPointOnNode(*widget, worldPoint)) {
            return false;
        }
    }
    return true;
}

bool Widget::touchBegan(Touch* touch) {
    // _tracking also turns away a second finger while the first is held.
    if (!_touchEnabled || !_enabled || _tracking || !hitTest(touch->getLocation())) {
        return false;
    }
    _tracking = true;
    _highlighted = true;
    report(TouchEventType::Began);
    return true;
}

void Widget::touchMoved(Touch* touch) {
    if (!_tracking) {
        return;
    }
    _highlighted = hitTest(touch->getLocation());
    report(TouchEventType::Moved);
}

void Widget::touchEnded(Touch* touch) {
    if (!_tracking) {
        return;
    }
    _tracking = false;
    _highlighted = false;
    // endOfPress() runs just for a hit, so a touch that slid off does not use up the frame's one
    // press.
    report(hitTest(touch->getLocation()) ? endOfPress() : TouchEventType::Canceled);
}

void Widget::touchCancelled(Touch*) {
    if (!_tracking) {
        return;
    }
    _tracking = false;
    _highlighted = false;
    report(TouchEventType::Canceled);
}

void Widget::reportTap() {
    // The call-back of Began may remove the widget; keep it for Ended.
    RefPtr<Widget> self(this);
    report(TouchEventType::Began);
    report(endOfPress());
}

// In frame 120 the first press stores 120 and gives Ended, and a second gives Canceled; a press in
// frame 121 gives Ended again. Without a director there is no frame to compare, so the press
// counts.
TouchEventType Widget::endOfPress() {
    const Director* director = Director::existing();
    if (director == nullptr) {
        return TouchEventType::Ended;
    }
    const std::uint64_t frame = director->getFrameOfEffect();
    if (_actedInFrame == frame) {
        return TouchEventType::Canceled;
    }
    _actedInFrame = frame;
    return TouchEventType::Ended;
}

// Reports no Canceled; a late end or cancel of the touch finds _tracking false and is ignored.
void Widget::onExit() {
    // A widget that leaves the scene mid-touch must not come back looking pressed.
    _tracking = false;
    _highlighted = false;
    Node::onExit();
}

void Widget::report(TouchEventType type) {
    if (!_touchEventCallback) {
        return;
    }
    // The call-back may remove this widget or replace its call-back: keep both alive until it returns.
    RefPtr<Widget> self(this);
    TouchEventCallback callback = _touchEventCallback;
    callback(this, type);
}

Widget* findWidgetByTag(Node* root, int tag) {
    if (!root) {
        return nullptr;
    }
    if (auto* widget = dynamic_cast<Widget*>(root); widget && widget->getTag() == tag) {
        return widget;
    }
    for (const RefPtr<Node>& child : root->getChildren()) {
        if (Widget* found = findWidgetByTag(child.get(), tag)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace eng::ui
