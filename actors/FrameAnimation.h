#pragma once
// Every animation of the run's actors is built the same way: the frames named by a printf format with each
// number, looked up in the sprite-frame cache (filled from the run's atlases), played at a fixed number of
// seconds per frame. A frame missing from the atlas is left out (the cache names it in one log line).
// During a run, the animation of a frame range is built once and shared (RunAnimations.h).

#include "engine/actions/Animate.h"
#include "engine/actions/RepeatForever.h"
#include "engine/core/Action.h"
#include "engine/render/Animation.h"

#include <initializer_list>

namespace frameanimation {

// The frames of `format` with each of `numbers`, in that order.
eng::Animation* build(const char* format, std::initializer_list<int> numbers, float secondsPerFrame);
// The frames of `format` from `first` to `last`, counting down when `last` is below `first`.
eng::Animation* build(const char* format, int first, int last, float secondsPerFrame);

// Those animations played once, ending on their last frame.
eng::Animate* once(const char* format, std::initializer_list<int> numbers, float secondsPerFrame);
eng::Animate* once(const char* format, int first, int last, float secondsPerFrame);

// The animation repeated until it is stopped. When none of its frames is in the atlas it shows nothing
// and still runs (an endless repeat needs something that takes time).
eng::RepeatForever* forever(eng::Animation* animation);
eng::RepeatForever* forever(const char* format, int first, int last, float secondsPerFrame);

} // namespace frameanimation
