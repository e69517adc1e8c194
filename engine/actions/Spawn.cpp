/*
 * Steps all parts side by side and finishes when none is left running. A part's target doubles as
 * its running mark: startWithTarget() sets it on every part, and step() and stop() pass over parts
 * without one. init() takes the longest duration as the whole's.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>
#include <cassert>

namespace eng {

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> parts) {
    return create(std::span<FiniteTimeAction* const>(parts.begin(), parts.size()));
}

Spawn* Spawn::create(std::span<FiniteTimeAction* const> parts) { return createAndInit<Spawn>(parts); }

bool Spawn::init(std::span<FiniteTimeAction* const> parts) {
    _parts.reserve(parts.size());
    float duration = 0;
    for (FiniteTimeAction* part : parts) {
        assert(part && "Spawn::create() with a null part");
        if (!part) {
            return false;
        }
        _parts.emplace_back(part);
        duration = std::max(duration, part->getDuration());
    }
    return initWithDuration(duration);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (RefPtr<FiniteTimeAction>& part : _parts) {
        part->startWithTarget(target);
    }
}

float Spawn::step(float dt) {
    // Starts at dt and shrinks to the smallest rest: parts of 0.2 s and 0.5 s given 0.6 leave 0.4
    // and 0.1, so 0.1 is returned. With no parts, all of dt comes back.
    float leftover = dt;
    bool allDone = true;
    for (RefPtr<FiniteTimeAction>& part : _parts) {
        // A part that has finished has been stopped and has no target any more.
        if (!part->getTarget()) {
            continue;
        }
        // Each part gets the full dt, not what another part left.
        const float left = part->step(dt);
        if (!part->isDone()) {
            allDone = false;
            continue;
        }
        part->stop();
        leftover = std::min(leftover, left);
    }
    if (!allDone) {
        return 0;
    }
    finish();
    return leftover;
}

void Spawn::stop() {
    for (RefPtr<FiniteTimeAction>& part : _parts) {
        if (part->getTarget()) {
            part->stop();
        }
    }
    ActionInterval::stop();
}

} // namespace eng
