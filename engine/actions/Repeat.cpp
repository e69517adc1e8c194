/*
 * Steps one action through round after round, stopping and restarting it in between. init() sets a
 * number of rounds and initForever() a flag, and both kinds share step(). startWithTarget() has to
 * come before step(): it resets the count and starts the first round.
 */
#include "engine/actions/Repeat.h"

#include <cassert>
#include <limits>

namespace eng {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return createAndInit<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    assert(action && "Repeat::create() with a null action");
    if (!action) {
        return false;
    }
    _action = action;
    _times = times;
    return initWithDuration(action->getDuration() * static_cast<float>(times));
}

bool Repeat::initForever(FiniteTimeAction* action) {
    assert(action && action->getDuration() > 0 && "RepeatForever needs an action that takes time");
    // The negated comparison also refuses a NaN duration.
    if (!action || !(action->getDuration() > 0)) {
        return false;
    }
    _action = action;
    _forever = true;
    return initWithDuration(std::numeric_limits<float>::infinity());
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _roundsDone = 0;
    // With zero rounds the action is never started; step() then finishes at once and returns all
    // of dt.
    if (_forever || _times > 0) {
        _action->startWithTarget(target);
    }
}

float Repeat::step(float dt) {
    float remaining = dt;
    // With a 0.5 s action and dt 1.2, two rounds end here and the third starts with 0.2.
    while (_forever || _roundsDone < _times) {
        const float left = _action->step(remaining);
        if (!_action->isDone()) {
            return 0;
        }
        _action->stop();
        ++_roundsDone;
        // A round that took no time at all would spin for ever; the next step goes on with it.
        const bool stalled = _forever && left >= remaining;
        remaining = left;
        if (!_forever && _roundsDone == _times) {
            break;
        }
        _action->startWithTarget(getTarget());
        if (stalled) {
            return 0;
        }
    }
    finish();
    return remaining;
}

void Repeat::stop() {
    if (_action->getTarget()) {
        _action->stop();
    }
    ActionInterval::stop();
}

} // namespace eng
