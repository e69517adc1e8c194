/*
 * Moves a node along a line with a parabola added to y for each hop. init() stores the shape,
 * startWithTarget() captures the start position, and update() computes an absolute position from
 * both. JumpTo changes only how the distance is found, so it shares update().
 */
#include "engine/actions/Jump.h"

#include "engine/core/Node.h"

#include <cassert>
#include <cmath>

namespace eng {

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    return createAndInit<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(float duration, const Vec2& delta, float height, int jumps) {
    assert(jumps >= 1 && "a jump action needs at least one hop");
    _delta = delta;
    _height = height;
    _jumps = jumps;
    // Repeats the assert's test because asserts vanish in release builds; fewer than one hop makes
    // init() fail there.
    return jumps >= 1 && initWithDuration(duration);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
}

void JumpBy::update(float t) {
    // The whole part counts finished hops and the fraction is the place within the current one:
    // with 2 jumps, t = 0.25 gives 0.5, the top of the first hop.
    const double hops = static_cast<double>(t) * _jumps;
    // At the very end the node is back on the line, whatever rounding does to t·jumps.
    const double f = t >= 1 ? 0.0 : hops - std::floor(hops);
    const double lift = 4.0 * _height * f * (1.0 - f);
    getTarget()->setPosition({_start.x + _delta.x * t, static_cast<float>(_start.y + _delta.y * t + lift)});
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    return createAndInit<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::init(float duration, const Vec2& position, float height, int jumps) {
    _end = position;
    // The zero distance is a placeholder; startWithTarget() replaces it once the start position is
    // known.
    return JumpBy::init(duration, Vec2(), height, jumps);
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    _delta = _end - _start;
}

} // namespace eng
