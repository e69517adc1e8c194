/*
 * Places the target on a cubic curve, worked out as an offset from where the run started. Both
 * actions share the same update(), since BezierTo turns its absolute points into relative ones at
 * each start.
 */
#include "engine/actions/Bezier.h"

#include "engine/core/Node.h"

namespace eng {

namespace {
// The cubic from 0 through a and b to c (one coordinate).
float cubic(float a, float b, float c, float t) {
    const float u = 1 - t;
    // The start point's term is missing because the curve begins at 0; at t = 1 only c is left.
    return 3 * u * u * t * a + 3 * u * t * t * b + t * t * t * c;
}
} // namespace

BezierBy* BezierBy::create(float duration, const BezierConfig& relative) {
    return createAndInit<BezierBy>(duration, relative);
}

bool BezierBy::init(float duration, const BezierConfig& config) {
    _relative = config;
    return initWithDuration(duration);
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
}

void BezierBy::update(float t) {
    const BezierConfig& r = _relative;
    const Vec2 offset(cubic(r.controlPoint1.x, r.controlPoint2.x, r.endPosition.x, t),
                      cubic(r.controlPoint1.y, r.controlPoint2.y, r.endPosition.y, t));
    getTarget()->setPosition(_start + offset);
}

BezierTo* BezierTo::create(float duration, const BezierConfig& absolute) {
    return createAndInit<BezierTo>(duration, absolute);
}

bool BezierTo::init(float duration, const BezierConfig& absolute) {
    _absolute = absolute;
    return initWithDuration(duration);
}

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    // The base call must come first, as it sets _start: from (100, 50), an end at (300, 50)
    // becomes (200, 0).
    _relative = {_absolute.controlPoint1 - _start, _absolute.controlPoint2 - _start,
                 _absolute.endPosition - _start};
}

} // namespace eng
