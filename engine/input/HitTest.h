#pragma once
// Whether a point of the scene (design units) falls on a node's content rectangle, edges included.

#include "engine/core/Node.h"

namespace eng {

inline bool isPointOnNode(const Node& node, Vec2 worldPoint) {
    const Size& size = node.getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(node.convertToNodeSpace(worldPoint));
}

} // namespace eng
