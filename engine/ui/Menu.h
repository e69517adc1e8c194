#pragma once
// A full-screen layer of menu items. A touch that begins on an enabled, visible item selects it (its
// pressed look); the item shows pressed while the touch is over it and is activated when the touch ends
// over it. Ending elsewhere or a cancelled touch activates nothing. The menu swallows the touches it takes.
//
// setEnabled switches the menu's touch (it is the layer's touch switch).

#include "engine/core/Layer.h"
#include "engine/core/RefPtr.h"
#include "engine/ui/MenuItem.h"

#include <initializer_list>

namespace eng {

class Touch;

class Menu : public Layer {
public:
    static Menu* create(std::initializer_list<MenuItem*> items = {});
    bool init(std::initializer_list<MenuItem*> items);

    void setEnabled(bool enabled) { setTouchEnabled(enabled); }
    bool isEnabled() const { return isTouchEnabled(); }

    void onExit() override;

    Menu() = default;

protected:
    // The plain init() would leave a half-made object: callers outside see only init(...) above.
    using Layer::init;
    ~Menu() override = default;

private:
    MenuItem* itemAt(Vec2 worldPoint) const;
    bool touchBegan(Touch* touch);
    void touchMoved(Touch* touch);
    void touchEnded(Touch* touch);
    void touchCancelled(Touch* touch);

    RefPtr<MenuItem> _pressedItem;
};

} // namespace eng
