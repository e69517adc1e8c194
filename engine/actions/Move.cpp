/*
 * Moves a node by setting start plus distance times t, with the start captured in
 * startWithTarget(). MoveTo stores an end point and turns it into a distance at each start, then
 * relies on MoveBy's update().
 */
#include "engine/actions/Move.h"

#include "engine/core/Node.h"

namespace eng {

MoveBy* MoveBy::create(float duration, const Vec2& delta) { return createAndInit<MoveBy>(duration, delta); }

bool MoveBy::init(float duration, const Vec2& delta) {
    _delta = delta;
    return initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
}

// Sets an absolute position, so a position set elsewhere during the move is overwritten at the
// next update.
void MoveBy::update(float t) { getTarget()->setPosition(_start + _delta * t); }

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return createAndInit<MoveTo>(duration, position);
}

bool MoveTo::init(float duration, const Vec2& position) {
    _end = position;
    return initWithDuration(duration);
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Must follow the base call, which sets _start.
    _delta = _end - _start;
}

} // namespace eng
