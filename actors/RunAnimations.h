#pragma once
// The frame animations of one run, built once and shared: every beetle, hole or coin burst of the run
// plays the same Animation of its kind, so a spawn looks up no frame. The run world owns the store and
// installs it for its life; frameanimation::build() takes an animation of a frame range from the
// installed store, and builds a fresh one when none is installed (an actor made outside a run).
//
// An Animation holds only its frames and pace, which nobody changes once it is built; each actor plays
// it with an Animate of its own.

#include "engine/core/RefPtr.h"
#include "engine/render/Animation.h"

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

    // The kept animation of that range, or null.
    eng::Animation* find(const char* format, int first, int last, float secondsPerFrame) const;
    void keep(const char* format, int first, int last, float secondsPerFrame, eng::Animation* animation);

private:
    struct Kept {
        std::string format;
        int first;
        int last;
        float secondsPerFrame;
        eng::RefPtr<eng::Animation> animation;
    };
    // A run shows a few dozen kinds of animation: a list is quick enough, and only spawns look.
    std::vector<Kept> _kept;
};
