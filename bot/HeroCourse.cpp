#include "bot/HeroCourse.h"

namespace bot {

HeroCourse::HeroCourse(int state, float lift, int arcFrames, float arcStartLift)
    : _state(state), _lift(lift), _arcFrames(arcFrames), _arcStartLift(arcStartLift) {}

void HeroCourse::tap() {
    if (_state == HERO_RUNNING) {
        _state = HERO_FIRST_JUMP;
        _arcFrames = 0;
        _arcStartLift = 0;
    } else if (_state == HERO_FIRST_JUMP) {
        _state = HERO_DOUBLE_JUMP;
        _arcFrames = 0;
        _arcStartLift = _lift;
    }
}

void HeroCourse::step() {
    if (!isInTheAir()) {
        return;
    }
    ++_arcFrames;
    if (_arcFrames >= JUMP_FRAMES) {
        _state = HERO_RUNNING;
        _lift = 0;
        return;
    }
    const float f = static_cast<float>(_arcFrames) / JUMP_FRAMES;
    const float height = _state == HERO_FIRST_JUMP ? FIRST_JUMP_HEIGHT : DOUBLE_JUMP_HEIGHT;
    _lift = _arcStartLift * (1 - f) + 4 * height * f * (1 - f);
}

} // namespace bot
