/*
 * Works out her jump arcs: a table of the arcs' parts, the step that plays one frame, and the
 * highest she gets over a span of frames.
 */
#include "bot/HeroCourse.h"

namespace bot {

HeroCourse::ArcTable HeroCourse::makeArcTable() {
    ArcTable table;
    for (std::size_t frame = 0; frame < JUMP_FRAMES; ++frame) {
        const float f = static_cast<float>(frame) / JUMP_FRAMES;
        table.left[frame] = 1 - f;
        table.firstRise[frame] = 4 * FIRST_JUMP_HEIGHT * f * (1 - f);
        table.doubleRise[frame] = 4 * DOUBLE_JUMP_HEIGHT * f * (1 - f);
    }
    return table;
}

void HeroCourse::step() {
    if (!isInTheAir()) {
        return;
    }
    ++_arcFrames;
    // The tables end at frame 47, so frame 48 must land her before any lookup.
    if (_arcFrames >= JUMP_FRAMES) {
        _state = HERO_RUNNING;
        _lift = 0;
        return;
    }
    _lift = liftOnArc(riseOf(_state), _arcStartLift, _arcFrames);
}

float HeroCourse::ceilingAfter(int first, int last) const {
    const float ends = std::max(liftAfter(first), liftAfter(last));
    const int from = _arcFrames + first;
    const int to = std::min(_arcFrames + last, JUMP_FRAMES - 1);
    if (!isInTheAir() || from >= to) {
        return ends + ROUNDING;
    }
    // The arc's top, where it stops rising: s (1 - f) + 4 h f (1 - f) is highest at f = (4 h - s) / 8 h.
    const double height = _state == HERO_FIRST_JUMP ? FIRST_JUMP_HEIGHT : DOUBLE_JUMP_HEIGHT;
    // A first jump from 0 peaks at f = 520 / 1040 = 0.5, frame 24. A double jump from 130 peaks at
    // f = 470 / 1200, about frame 18.8, at a height of about 222.
    const double f = (4 * height - _arcStartLift) / (8 * height);
    const double top = f * JUMP_FRAMES;
    if (top <= from || top >= to) {
        return ends + ROUNDING;
    }
    const double highest = _arcStartLift * (1 - f) + 4 * height * f * (1 - f);
    return std::max(ends, static_cast<float>(highest)) + ROUNDING;
}

} // namespace bot
