#pragma once
// The effect sprites (explosion, coin burst, jump puffs) are each a sprite with one stored frame animation
// that plays once; whoever shows the effect runs it and removes the sprite afterwards.

#include "engine/core/Action.h"
#include "engine/render/Sprite.h"

namespace oneshoteffect {

// Shows `firstFrame` on `sprite` and returns the animation of `format` from `first` to `last`, played once;
// null when the first frame is not in the atlas.
eng::FiniteTimeAction* initSprite(eng::Sprite& sprite, const char* firstFrame, const char* format, int first,
                                  int last, float secondsPerFrame);

} // namespace oneshoteffect
