#pragma once
// Call-backs for one touch at a time, bound to a node with InputDispatcher::addTouchListener.
//
// onBegan decides whether the listener claims the touch; only claimers hear of its moves and its end.
// A claim by a swallowing listener hides the touch from every listener below it.

#include "engine/core/Ref.h"
#include "engine/input/Touch.h"

#include <functional>

namespace eng {

class TouchListener : public Ref {
public:
    static TouchListener* create();
    bool init() { return true; }

    std::function<bool(Touch*)> onBegan; // unset: the listener never claims
    std::function<void(Touch*)> onMoved;
    std::function<void(Touch*)> onEnded;
    // The touch was taken away (the node left the scene, input was held off, the platform cancelled it).
    std::function<void(Touch*)> onCancelled;

    void setSwallowTouches(bool swallow) { _swallowTouches = swallow; }
    bool isSwallowTouches() const { return _swallowTouches; }
    // A disabled listener is skipped for new touches and loses the touches it holds.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    TouchListener() = default;

protected:
    ~TouchListener() override = default;

private:
    bool _swallowTouches = false;
    bool _enabled = true;
};

} // namespace eng
