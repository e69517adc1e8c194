#pragma once
// An action that runs for a fixed length of time.
//
// Time is kept as elapsed seconds in double precision and each step returns the time it did not use, so
// the parts of a sequence or the rounds of a repeat meet on exact frame boundaries: at 1/60 s a 0.5 s part
// ends on frame 30 and the next one starts in that same frame with the remainder. An end point counts as
// reached within a tiny tolerance (a millionth of the length), far below a frame, so float rounding of
// durations and frame intervals never makes an action end one frame late.
//
// Leaf actions map progress to their target in update(t); composites (sequence, spawn, repeat) override
// step() and drive their parts with the leftover time instead: their parts keep the time.

#include "engine/core/Action.h"

namespace eng {

class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    // Advances the elapsed time, calls update() with the progress (exactly 1 on the finishing step) and
    // returns the time past the end.
    float step(float dt) override;

    // t in [0, 1]: the fraction of the duration that has elapsed. A plain interval (a delay) does nothing.
    virtual void update(float t);

protected:
    ~ActionInterval() override = default;

    bool initWithDuration(float seconds);
    // Whether this run has got as far as `seconds`, within the end-point tolerance. Frame-by-frame
    // subclasses use it to pick their slice without being fooled by rounding just below a boundary.
    bool hasReached(double seconds) const;

    // For composites that drive their parts themselves and keep no time of their own.
    void finish() { setDone(); }

private:
    double _elapsed = 0;
};

} // namespace eng
