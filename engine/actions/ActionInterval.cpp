/*
 * Counts elapsed time and turns it into progress for update(), ending each run with exactly 1.
 */
#include "engine/actions/ActionInterval.h"

#include <algorithm>
#include <cassert>

namespace eng {

namespace {
double toleranceFor(double duration) { return 1e-6 * std::max(1.0, duration); }
} // namespace

bool ActionInterval::initWithDuration(float seconds) {
    assert(seconds >= 0 && "an action with a negative duration");
    setDuration(std::max(0.0f, seconds));
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _elapsed = 0;
}

float ActionInterval::step(float dt) {
    _elapsed += dt;
    const double duration = getDuration();
    // A zero duration counts as reached at once, so the division below never sees zero.
    if (!hasReached(duration)) {
        update(static_cast<float>(_elapsed / duration));
        return 0;
    }
    setDone();
    update(1);
    // The tolerance can end a run just before its duration, so a negative remainder becomes 0.
    return static_cast<float>(std::max(0.0, _elapsed - duration));
}

void ActionInterval::update(float) {}

bool ActionInterval::hasReached(double seconds) const {
    return _elapsed + toleranceFor(getDuration()) >= seconds;
}

} // namespace eng
