/*
 * Fades a node between the opacity read when the action starts and the one stored by init().
 * FadeIn and FadeOut reuse this with a fixed end value, so update() is the one place that writes
 * opacity.
 */
#include "engine/actions/Fade.h"

#include "engine/core/Node.h"

#include <cmath>

namespace eng {

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
    return createAndInit<FadeTo>(duration, opacity);
}

bool FadeTo::init(float duration, std::uint8_t opacity) {
    _end = opacity;
    return initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getOpacity();
}

void FadeTo::update(float t) {
    // Worked in float because the difference may be negative: from 255 to 0 at t = 0.25 this gives
    // 191.25, stored as 191.
    const float opacity =
        static_cast<float>(_start) + (static_cast<float>(_end) - static_cast<float>(_start)) * t;
    getTarget()->setOpacity(static_cast<std::uint8_t>(std::lround(opacity)));
}

FadeIn* FadeIn::create(float duration) { return createAndInit<FadeIn>(duration); }

FadeOut* FadeOut::create(float duration) { return createAndInit<FadeOut>(duration); }

} // namespace eng
