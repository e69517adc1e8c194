/*
 * Plays the parts in order with one cursor, _current. startWithTarget() only rewinds it; step()
 * starts the current part when it gets there, and stops it once done before moving on. init() adds
 * up the durations, so the whole lasts as long as its parts in a row.
 */
#include "engine/actions/Sequence.h"

#include <cassert>

namespace eng {

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> parts) {
    return create(std::span<FiniteTimeAction* const>(parts.begin(), parts.size()));
}

Sequence* Sequence::create(std::span<FiniteTimeAction* const> parts) {
    return createAndInit<Sequence>(parts);
}

bool Sequence::init(std::span<FiniteTimeAction* const> parts) {
    _parts.reserve(parts.size());
    float duration = 0;
    for (FiniteTimeAction* part : parts) {
        assert(part && "Sequence::create() with a null part");
        if (!part) {
            return false;
        }
        _parts.emplace_back(part);
        duration += part->getDuration();
    }
    return initWithDuration(duration);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _current = 0;
    _currentStarted = false;
}

float Sequence::step(float dt) {
    float remaining = dt;
    // Parts of 0.3 s and 0.5 s stepped by 0.4: the first leaves 0.1, which the second gets in this
    // same call.
    while (_current < _parts.size()) {
        FiniteTimeAction& part = *_parts[_current];
        if (!_currentStarted) {
            part.startWithTarget(getTarget());
            _currentStarted = true;
        }
        const float left = part.step(remaining);
        if (!part.isDone()) {
            return 0;
        }
        part.stop();
        ++_current;
        _currentStarted = false;
        remaining = left;
    }
    finish();
    return remaining;
}

void Sequence::stop() {
    // The index test comes first because _current equals _parts.size() after the last part.
    if (_current < _parts.size() && _currentStarted && _parts[_current]->getTarget()) {
        _parts[_current]->stop();
    }
    ActionInterval::stop();
}

} // namespace eng
