#pragma once
// The frame animations of one run, built once and shared: every beetle, hole or coin burst of the run
// plays the same Animation of its kind, so a spawn looks up no frame. The run world owns the store and
// installs it for its life; frameanimation::build() takes its animations from the installed store, and
// builds fresh ones when none is installed (an actor made outside a run).
//
// An Animation holds only its frames and pace, which nobody changes once it is built; each actor plays
// it with an Animate of its own. When the sprite-frame cache changes (a sheet loaded after the store was
// filled), the store forgets what it kept and builds afresh.

#include "engine/core/RefPtr.h"
#include "engine/render/Animation.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class RunAnimations {
public:
    RunAnimations() = default;
    ~RunAnimations();
    RunAnimations(const RunAnimations&) = delete;
    RunAnimations& operator=(const RunAnimations&) = delete;

    // Makes this store the one build() uses, until another is installed or this one dies.
    void install();
    static RunAnimations* installed();

    // The kept animation of the frames of `format` from `first` to `last`, or of `numbers`; null when
    // none is kept.
    eng::Animation* find(const char* format, int first, int last, float secondsPerFrame);
    eng::Animation* find(const char* format, std::span<const int> numbers, float secondsPerFrame);
    void keep(const char* format, int first, int last, float secondsPerFrame, eng::Animation* animation);
    void keep(const char* format, std::span<const int> numbers, float secondsPerFrame,
              eng::Animation* animation);

private:
    struct Kept {
        std::string format;
        int first;
        int last;
        std::vector<int> numbers; // of an animation of listed frames; empty for a range
        float secondsPerFrame;
        eng::RefPtr<eng::Animation> animation;
    };
    template <class Matches>
    eng::Animation* findWhere(const char* format, float secondsPerFrame, Matches matches);

    // A run shows a few dozen kinds of animation: a list is quick enough, and only spawns look.
    std::vector<Kept> _kept;
    std::uint64_t _framesGeneration = 0; // the sprite-frame cache's, when _kept was filled
};
