#pragma once
// Call-back for released keys, bound to a node with InputDispatcher::addKeyListener.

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

    KeyListener() = default;

protected:
    ~KeyListener() override = default;

private:
    bool _enabled = true;
};

} // namespace eng
