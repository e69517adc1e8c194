/*
 * Turns a node by setting start angle plus difference times t. RotateTo recomputes the difference
 * at each start and otherwise uses RotateBy's code, so both follow the same linear path.
 */
#include "engine/actions/Rotate.h"

#include "engine/core/Node.h"

namespace eng {

RotateBy* RotateBy::create(float duration, float degrees) {
    return createAndInit<RotateBy>(duration, degrees);
}

bool RotateBy::init(float duration, float degrees) {
    _delta = degrees;
    return initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getRotation();
}

// Computed from the start angle rather than added to the current one, so rounding errors do not
// build up over frames.
void RotateBy::update(float t) { getTarget()->setRotation(_start + _delta * t); }

RotateTo* RotateTo::create(float duration, float degrees) {
    return createAndInit<RotateTo>(duration, degrees);
}

bool RotateTo::init(float duration, float degrees) {
    _end = degrees;
    return initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target) {
    RotateBy::startWithTarget(target);
    // Plain subtraction without wrapping at 360°: from 350° to 10° this is -340, a turn backwards.
    // _start must already be set by the base call.
    _delta = _end - _start;
}

} // namespace eng
