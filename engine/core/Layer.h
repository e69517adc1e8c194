#pragma once
// A full-screen container anchored at its bottom left. Touch dispatch to a layer's own listeners can be
// switched on and off (the input module honours the switch); a layer whose touch comes back on settles
// anew (Node::setSettlingTime), as if it had just shown.

#include "engine/core/Node.h"

namespace eng {

class Layer : public Node {
public:
    static Layer* create();
    bool init() override;

    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchEnabled; }

private:
    bool _touchEnabled = false;
};

} // namespace eng
