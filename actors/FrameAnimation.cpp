#include "actors/FrameAnimation.h"

#include "actors/RunAnimations.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/RepeatForever.h"
#include "engine/render/SpriteFrameCache.h"

#include <cstdio>
#include <vector>

namespace frameanimation {

namespace {
void appendFrame(std::vector<eng::SpriteFrame*>& frames, const char* format, int number) {
    char name[64];
    std::snprintf(name, sizeof name, format, number);
    if (eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) {
        frames.push_back(frame);
    }
}
} // namespace

eng::Animation* build(const char* format, std::initializer_list<int> numbers, float secondsPerFrame) {
    std::vector<eng::SpriteFrame*> frames;
    for (int number : numbers) {
        appendFrame(frames, format, number);
    }
    return eng::Animation::createWithSpriteFrames(frames, secondsPerFrame);
}

eng::Animation* build(const char* format, int first, int last, float secondsPerFrame) {
    RunAnimations* run = RunAnimations::installed();
    if (run) {
        if (eng::Animation* kept = run->find(format, first, last, secondsPerFrame)) {
            return kept;
        }
    }
    std::vector<eng::SpriteFrame*> frames;
    const int step = last >= first ? 1 : -1;
    for (int number = first; number != last + step; number += step) {
        appendFrame(frames, format, number);
    }
    eng::Animation* animation = eng::Animation::createWithSpriteFrames(frames, secondsPerFrame);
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

eng::Action* forever(const char* format, int first, int last, float secondsPerFrame) {
    eng::Animate* animate = once(format, first, last, secondsPerFrame);
    if (animate->getDuration() > 0) {
        return eng::RepeatForever::create(animate);
    }
    return eng::RepeatForever::create(eng::DelayTime::create(secondsPerFrame));
}

} // namespace frameanimation
