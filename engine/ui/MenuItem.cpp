#include "engine/ui/MenuItem.h"

#include "engine/ui/Menu.h"

namespace eng {

bool MenuItem::init(Callback callback) {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint({0.5f, 0.5f});
    _callback = std::move(callback);
    return true;
}

bool MenuItem::canTakeFocus() const {
    const auto* menu = dynamic_cast<const Menu*>(getParent());
    return _enabled && menu != nullptr && menu->isEnabled();
}

void MenuItem::activate() {
    if (!_enabled || !_callback) {
        return;
    }
    // The call-back may remove this item: keep it alive until it returns.
    RefPtr<Node> self(this);
    Callback callback = _callback;
    callback(this);
}

} // namespace eng
