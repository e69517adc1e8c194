/*
 * Turns a name pattern and frame numbers into animations, then into one-shot or endless actions.
 * Both build() versions first ask the installed RunAnimations for a kept animation; on a miss they
 * look the frames up and hand the result over for keeping. With none installed, each call builds
 * anew. once() and forever() wrap the animation in a new action, so actors can share frames while
 * each plays at its own pace.
 */
#include "actors/FrameAnimation.h"

#include "actors/RunAnimations.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/RepeatForever.h"
#include "engine/render/SpriteFrameCache.h"

#include <cstdio>
#include <span>
#include <vector>

namespace frameanimation {

namespace {
// The frames of `format` with each of `numbers` that the atlas has.
eng::Animation* buildFrom(const char* format, std::span<const int> numbers, float secondsPerFrame) {
    std::vector<eng::SpriteFrame*> frames;
    for (int number : numbers) {
        char name[64];
        std::snprintf(name, sizeof name, format, number);
        // A missing frame shortens the animation instead of leaving a gap: four numbers at 1/12 s
        // with one missing play for 3/12 s.
        if (eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) {
            frames.push_back(frame);
        }
    }
    return eng::Animation::createWithSpriteFrames(frames, secondsPerFrame);
}
} // namespace

eng::Animation* build(const char* format, std::initializer_list<int> numbers, float secondsPerFrame) {
    const std::span<const int> listed(numbers.begin(), numbers.size());
    RunAnimations* run = RunAnimations::installed();
    if (eng::Animation* kept = run ? run->find(format, listed, secondsPerFrame) : nullptr) {
        return kept;
    }
    eng::Animation* animation = buildFrom(format, listed, secondsPerFrame);
    if (run) {
        run->keep(format, listed, secondsPerFrame, animation);
    }
    return animation;
}

eng::Animation* build(const char* format, int first, int last, float secondsPerFrame) {
    RunAnimations* run = RunAnimations::installed();
    if (eng::Animation* kept = run ? run->find(format, first, last, secondsPerFrame) : nullptr) {
        return kept;
    }
    std::vector<int> numbers;
    const int step = last >= first ? 1 : -1;
    // The loop stops one step past `last`, so `last` is included: 12 to 1 ends at 0 after twelve
    // numbers, and equal ends give one number.
    for (int number = first; number != last + step; number += step) {
        numbers.push_back(number);
    }
    eng::Animation* animation = buildFrom(format, numbers, secondsPerFrame);
    if (run) {
        run->keep(format, first, last, secondsPerFrame, animation);
    }
    return animation;
}

eng::Animate* once(const char* format, std::initializer_list<int> numbers, float secondsPerFrame) {
    return eng::Animate::create(build(format, numbers, secondsPerFrame));
}

eng::Animate* once(const char* format, int first, int last, float secondsPerFrame) {
    return eng::Animate::create(build(format, first, last, secondsPerFrame));
}

eng::RepeatForever* forever(eng::Animation* animation) {
    // Without frames the duration is 0, so a delay of one frame's time is repeated instead; it
    // must be above 0 too.
    if (animation->getDuration() > 0) {
        return eng::RepeatForever::create(eng::Animate::create(animation));
    }
    return eng::RepeatForever::create(eng::DelayTime::create(animation->getDelayPerUnit()));
}

eng::RepeatForever* forever(const char* format, int first, int last, float secondsPerFrame) {
    return forever(build(format, first, last, secondsPerFrame));
}

} // namespace frameanimation
