/*
 * Builds frame lists for animations: both factories go through init, which hands each frame to
 * addSpriteFrame, so null entries are left out there too.
 */
#include "engine/render/Animation.h"

namespace eng {

Animation* Animation::create(float secondsPerFrame) {
    return createAndInit<Animation>(std::vector<SpriteFrame*>(), secondsPerFrame, 1u);
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float secondsPerFrame,
                                             unsigned loops) {
    return createAndInit<Animation>(frames, secondsPerFrame, loops);
}

bool Animation::init(const std::vector<SpriteFrame*>& frames, float secondsPerFrame, unsigned loops) {
    // Zero passes and makes getDuration() zero; a negative pace is refused before any frame is
    // added.
    if (secondsPerFrame < 0) {
        return false;
    }
    for (SpriteFrame* frame : frames) {
        addSpriteFrame(frame);
    }
    _secondsPerFrame = secondsPerFrame;
    _loops = loops;
    return true;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (frame) {
        _frames.emplace_back(frame);
    }
}

} // namespace eng
