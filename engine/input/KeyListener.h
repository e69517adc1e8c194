#pragma once
// Call-back for released keys, bound to a node with InputDispatcher::addKeyListener.
//
// Keys are not aimed at a place on the screen: every running node's listeners hear them, top-most drawn
// first. A swallowing listener (an overlay that answers the back key itself) is the last to hear a key.

#include "engine/core/Ref.h"

#include <functional>

namespace eng {

// The keys the platforms report. Back is the device's back key (Escape on the desktop).
enum class KeyCode { Back, Menu, Enter, Space, Up, Down, Left, Right };

class KeyListener : public Ref {
public:
    static KeyListener* create();
    bool init() { return true; }

    std::function<void(KeyCode)> onKeyReleased;

    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    // The listeners drawn beneath this one's node do not hear the keys it hears.
    void setSwallowKeys(bool swallow) { _swallowKeys = swallow; }
    bool isSwallowKeys() const { return _swallowKeys; }

    KeyListener() = default;

protected:
    ~KeyListener() override = default;

private:
    bool _enabled = true;
    bool _swallowKeys = false;
};

} // namespace eng
