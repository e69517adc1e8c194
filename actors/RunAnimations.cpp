/*
 * Keeps finished animations in a list and finds them again by format, pace and either a frame
 * range or a list of frame numbers. One store at a time is current, reached through a static
 * pointer that does not own it. A caller tries find() first and hands a newly built animation to
 * keep(), which does not look for duplicates.
 */
#include "actors/RunAnimations.h"

#include "engine/render/SpriteFrameCache.h"

#include <algorithm>

namespace {
RunAnimations* current = nullptr;
}

RunAnimations::~RunAnimations() {
    // A store replaced by a later install() must leave its successor current.
    if (current == this) {
        current = nullptr;
    }
}

void RunAnimations::install() { current = this; }

RunAnimations* RunAnimations::installed() { return current; }

template <class Matches>
eng::Animation* RunAnimations::findWhere(const char* format, float secondsPerFrame, Matches matches) {
    // The check runs before each search, so no animation from an older frame cache is returned.
    if (_framesGeneration != eng::SpriteFrameCache::generation()) {
        _kept.clear();
        _framesGeneration = eng::SpriteFrameCache::generation();
    }
    for (const Kept& kept : _kept) {
        if (kept.secondsPerFrame == secondsPerFrame && matches(kept) && kept.format == format) {
            return kept.animation.get();
        }
    }
    return nullptr;
}

eng::Animation* RunAnimations::find(const char* format, int first, int last, float secondsPerFrame) {
    return findWhere(format, secondsPerFrame, [&](const Kept& kept) {
        // Lists are kept with first and last 0; the empty check stops one from answering for the
        // range 0 to 0.
        return kept.numbers.empty() && kept.first == first && kept.last == last;
    });
}

eng::Animation* RunAnimations::find(const char* format, std::span<const int> numbers, float secondsPerFrame) {
    return findWhere(format, secondsPerFrame, [&](const Kept& kept) {
        return !kept.numbers.empty() && std::equal(kept.numbers.begin(), kept.numbers.end(), numbers.begin(), numbers.end());
    });
}

void RunAnimations::keep(const char* format, int first, int last, float secondsPerFrame,
                         eng::Animation* animation) {
    _kept.push_back({format, first, last, {}, secondsPerFrame, animation});
}

void RunAnimations::keep(const char* format, std::span<const int> numbers, float secondsPerFrame,
                         eng::Animation* animation) {
    _kept.push_back({format, 0, 0, {numbers.begin(), numbers.end()}, secondsPerFrame, animation});
}
