#include "actors/RunAnimations.h"

namespace {
RunAnimations* current = nullptr;
}

RunAnimations::~RunAnimations() {
    if (current == this) {
        current = nullptr;
    }
}

void RunAnimations::install() { current = this; }

RunAnimations* RunAnimations::installed() { return current; }

eng::Animation* RunAnimations::find(const char* format, int first, int last, float secondsPerFrame) const {
    for (const Kept& kept : _kept) {
        if (kept.first == first && kept.last == last && kept.secondsPerFrame == secondsPerFrame &&
            kept.format == format) {
            return kept.animation.get();
        }
    }
    return nullptr;
}

void RunAnimations::keep(const char* format, int first, int last, float secondsPerFrame,
                         eng::Animation* animation) {
    _kept.push_back({format, first, last, secondsPerFrame, animation});
}
