#include "actors/FrameAnimation.h"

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
    std::vector<eng::SpriteFrame*> frames;
    const int step = last >= first ? 1 : -1;
    for (int number = first; number != last + step; number += step) {
        appendFrame(frames, format, number);
    }
    return eng::Animation::createWithSpriteFrames(frames, secondsPerFrame);
}

eng::Animate* once(const char* format, std::initializer_list<int> numbers, float secondsPerFrame) {
    return eng::Animate::create(build(format, numbers, secondsPerFrame));
}

eng::Animate* once(const char* format, int first, int last, float secondsPerFrame) {
    return eng::Animate::create(build(format, first, last, secondsPerFrame));
}

eng::RepeatForever* forever(eng::Animation* animation) {
    if (animation->getDuration() > 0) {
        return eng::RepeatForever::create(eng::Animate::create(animation));
    }
    return eng::RepeatForever::create(eng::DelayTime::create(animation->getDelayPerUnit()));
}

eng::RepeatForever* forever(const char* format, int first, int last, float secondsPerFrame) {
    return forever(build(format, first, last, secondsPerFrame));
}

} // namespace frameanimation
