/*
 * Sets up a sprite and its one-shot animation in one call, so a single null tells the caller's
 * init() to fail.
 */
#include "actors/OneShotEffect.h"

#include "actors/FrameAnimation.h"

namespace oneshoteffect {

eng::FiniteTimeAction* initSprite(eng::Sprite& sprite, const char* firstFrame, const char* format, int first,
                                  int last, float secondsPerFrame) {
    if (!sprite.initWithSpriteFrameName(firstFrame)) {
        return nullptr;
    }
    return frameanimation::once(format, first, last, secondsPerFrame);
}

} // namespace oneshoteffect
