#pragma once
// Something a Menu can press: it is selected while a touch that began on it is held over it, and
// activated (its call-back runs) when such a touch ends over it.

#include "engine/core/Node.h"

#include <functional>

namespace eng {

class MenuItem : public Node {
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

    MenuItem() = default;

protected:
    ~MenuItem() override = default;

private:
    // The plain init() would leave a half-made object: private here, so only init(...) above is callable.
    using Node::init;
    Callback _callback;
    bool _enabled = true;
    bool _selected = false;
};

} // namespace eng
