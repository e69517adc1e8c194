#pragma once
// The base of the UI widgets: a node that can take touches and report them to a call-back.
//
// A touch-enabled widget claims a touch that begins on it (and inside every clipping ancestor). It reports
// Began, then Moved while the touch moves, and at the end Ended when the touch ends over it, Canceled when
// it ends elsewhere or is taken away. It acts (reports Ended) at most once a frame: a second tap or key
// press in the frame of the first ends Canceled, so two taps that arrive together press it once. It looks
// pressed (isHighlighted) while the touch is over it. Only buttons swallow the touches they take by default,
// so a touch on a picture inside a page view still reaches the page view beneath.

#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"
#include "engine/input/TouchListener.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace eng::ui {

enum class TouchEventType { Began, Moved, Ended, Canceled };

class Widget : public Node {
public:
    using TouchEventType = ui::TouchEventType;
    using TouchEventCallback = std::function<void(Widget* sender, TouchEventType type)>;

    static Widget* create();
    bool init() override;

    void setTouchEnabled(bool enabled) { _touchEnabled = enabled; }
    bool isTouchEnabled() const { return _touchEnabled; }
    // A disabled widget takes no touches (a button also shows its disabled picture).
    virtual void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    void setSwallowTouches(bool swallow) { _listener->setSwallowTouches(swallow); }
    bool isSwallowTouches() const { return _listener->isSwallowTouches(); }
    bool isHighlighted() const { return _highlighted; }

    // Replaces the call-back.
    void addTouchEventListener(TouchEventCallback callback) { _touchEventCallback = std::move(callback); }

    // On the widget and inside every clipping ancestor (a page view shows only its current page).
    bool hitTest(Vec2 worldPoint) const;

    void onExit() override;

    Widget() = default;

protected:
    ~Widget() override = default;

    // Reports a whole tap (Began, then Ended) without a touch: a key pressing the widget.
    void reportTap();

    // Touch steps; subclasses that follow the drag (page view) extend them.
    virtual bool touchBegan(Touch* touch);
    virtual void touchMoved(Touch* touch);
    virtual void touchEnded(Touch* touch);
    virtual void touchCancelled(Touch* touch);

private:
    void report(TouchEventType type);
    // Ended, or Canceled when the widget has acted in this frame already.
    TouchEventType endOfPress();

    RefPtr<TouchListener> _listener;
    TouchEventCallback _touchEventCallback;
    bool _touchEnabled = false;
    bool _enabled = true;
    bool _highlighted = false;
    bool _tracking = false;
    // The director's frame in which its last Ended took effect.
    std::optional<std::uint64_t> _actedInFrame;
};

// The first widget with that tag in the tree under `root` (root included, depth first); null when none.
Widget* findWidgetByTag(Node* root, int tag);

} // namespace eng::ui
