#pragma once
// Something a Menu can press: it is selected while a touch that began on it is held over it, and
// activated (its call-back runs) when such a touch ends over it. It takes the keyboard and pad focus while
// it and its menu are enabled (engine/ui/KeyFocus.h).

#include "engine/core/Node.h"
#include "engine/ui/Focusable.h"

#include <functional>

namespace eng {

class MenuItem : public Node, public Focusable {
public:
    using Callback = std::function<void(Node* sender)>;

    bool init(Callback callback);

    virtual void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    bool isSelected() const { return _selected; }
    virtual void selected() { _selected = true; }
    virtual void unselected() { _selected = false; }
    // Runs the call-back (when enabled).
    virtual void activate();

    bool canTakeFocus() const override;
    void pressByKey() override { activate(); }

    MenuItem() = default;

protected:
    // The plain init() would leave a half-made object: callers outside see only init(...) above.
    using Node::init;
    ~MenuItem() override = default;

private:
    Callback _callback;
    bool _enabled = true;
    bool _selected = false;
};

} // namespace eng
