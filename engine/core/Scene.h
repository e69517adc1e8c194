#pragma once
// The root of a running tree. It covers the visible area, anchored at its bottom left.

#include "engine/core/Node.h"

namespace eng {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
};

} // namespace eng
