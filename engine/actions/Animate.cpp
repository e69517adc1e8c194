/*
 * Cuts a run into slices, one for each frame of each loop, and changes the sprite's frame only
 * when the elapsed time enters another slice.
 */
#include "engine/actions/Animate.h"

#include "engine/render/Sprite.h"

#include <cassert>

namespace eng {

Animate* Animate::create(Animation* animation) { return createAndInit<Animate>(animation); }

bool Animate::init(Animation* animation) {
    if (!animation) {
        return false;
    }
    _animation = animation;
    _slices = animation->getFrames().size() * animation->getLoops();
    return initWithDuration(animation->getDelayPerUnit() * static_cast<float>(_slices));
}

void Animate::startWithTarget(Node* target) {
    assert(dynamic_cast<Sprite*>(target) && "Animate runs on a Sprite only");
    ActionInterval::startWithTarget(target);
    if (_slices > 0) {
        show(0);
    }
}

void Animate::update(float t) {
    if (_slices == 0) {
        return;
    }
    // The search goes on from the shown slice, and one long step may pass several: at 0.1 s a
    // frame, 0.35 s elapsed gives slice 3.
    std::size_t slice = _shownSlice;
    if (t >= 1) {
        slice = _slices - 1;
    }
    const double secondsPerFrame = _animation->getDelayPerUnit();
    while (slice + 1 < _slices && hasReached(static_cast<double>(slice + 1) * secondsPerFrame)) {
        ++slice;
    }
    if (slice != _shownSlice) {
        show(slice);
    }
}

void Animate::show(std::size_t slice) {
    const auto& frames = _animation->getFrames();
    _shownSlice = slice;
    // Slices run on across loops: with 4 frames, slice 5 is frame 1 of the second loop.
    static_cast<Sprite*>(getTarget())->setSpriteFrame(frames[slice % frames.size()].get());
}

} // namespace eng
