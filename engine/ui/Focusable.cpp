/*
 * Draws the focus frame as two nested rings, a band and a darker edge, each made of four filled
 * rectangles in the node's own space. drawFocusFrame() converts the widths from design units to
 * local units separately for each axis, then drawRing() lays out the sides.
 */
#include "engine/ui/Focusable.h"

#include "engine/core/Director.h"
#include "engine/core/Node.h"

#include <cmath>

namespace eng {

namespace {

// Design units.
constexpr float GAP = 3;
constexpr float BAND = 5;
constexpr float EDGE = 2;
constexpr Color3B BAND_COLOR{255, 214, 40};
constexpr Color3B EDGE_COLOR{40, 20, 60};
// Changing a width above means changing FRAME_OUTSET too, which other code may use to keep room
// for the frame.
static_assert(GAP + BAND + EDGE == Focusable::FRAME_OUTSET);

// The four sides of a frame `thickness` wide whose inner edge is `inner`.
void drawRing(Renderer& renderer, const SolidFill& fill, const AffineTransform& toWorld, const Rect& inner,
              Vec2 thickness, Color3B color) {
    const float left = inner.origin.x - thickness.x;
    const float bottom = inner.origin.y - thickness.y;
    const float outerWidth = inner.size.width + 2 * thickness.x;
    // The bottom and top sides span the full outer width and so own the corners; the left and
    // right ones fit between them without overlap.
    const Rect sides[] = {
        {left, bottom, outerWidth, thickness.y},
        {left, inner.origin.y + inner.size.height, outerWidth, thickness.y},
        {left, inner.origin.y, thickness.x, inner.size.height},
        {inner.origin.x + inner.size.width, inner.origin.y, thickness.x, inner.size.height},
    };
    for (const Rect& side : sides) {
        fill.draw(renderer, toWorld, side, color, 255);
    }
}

} // namespace

void Focusable::drawFocusFrame(Renderer& renderer, const Node& node,
                               const AffineTransform& nodeToWorld) const {
    if (!_focused) {
        return;
    }
    // Output pixels per unit of the node's own space, along each of its axes.
    const float pixelsX = std::hypot(nodeToWorld.a, nodeToWorld.b);
    const float pixelsY = std::hypot(nodeToWorld.c, nodeToWorld.d);
    // Guards the divisions in local() against a node scaled to nothing along an axis.
    if (pixelsX <= 0 || pixelsY <= 0) {
        return;
    }
    const float pixelsPerUnit = Director::getInstance()->getContentScale();
    // With a content scale of 2 and 1 output pixel per local unit, BAND becomes 5 * 2 / 1 = 10
    // local units, which is 10 pixels or 5 design units on screen.
    const auto local = [&](float units) {
        return Vec2(units * pixelsPerUnit / pixelsX, units * pixelsPerUnit / pixelsY);
    };
    const Size& size = node.getContentSize();
    const Vec2 gap = local(GAP);
    const Rect bandInside(-gap.x, -gap.y, size.width + 2 * gap.x, size.height + 2 * gap.y);
    const Vec2 band = local(BAND);
    drawRing(renderer, _fill, nodeToWorld, bandInside, band, BAND_COLOR);
    // The band's outer border is the edge's inner one, so the rings touch.
    const Rect edgeInside(bandInside.origin.x - band.x, bandInside.origin.y - band.y,
                          bandInside.size.width + 2 * band.x, bandInside.size.height + 2 * band.y);
    drawRing(renderer, _fill, nodeToWorld, edgeInside, local(EDGE), EDGE_COLOR);
}

} // namespace eng
