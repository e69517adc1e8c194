#pragma once
// Timed actions. An action runs on one node at a time (its target). Time is handed to an action in
// steps: step(dt) consumes what it needs and returns what it did not use, so a sequence or a repeat
// hands the rest of a frame to the next part and parts meet on exact frame boundaries without drift.
//
// A stored action object can be run again and again; every run restarts it from its beginning.

#include "engine/core/Ref.h"

namespace eng {

class Node;

class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    // Begins a run on `target`: elapsed time back to zero, start values taken from the target, not done.
    virtual void startWithTarget(Node* target);
    // Ends a run early or at its end; the action lets go of its target.
    virtual void stop();
    // Advances the run by dt seconds and returns the part of dt left over after the action finished
    // (0 while it still runs).
    virtual float step(float dt) = 0;
    // Whether this run has reached its end. Not virtual: every action keeps it in the same flag, and
    // every step of every running action asks.
    bool isDone() const { return _done; }

    Node* getTarget() const { return _target; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

protected:
    Action() = default;

    void setDone() { _done = true; }

private:
    Node* _target = nullptr; // borrowed: the action manager stops the action before its target dies
    int _tag = INVALID_TAG;
    bool _done = false;
};

// An action with a known length in seconds (instant actions have length 0).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return _duration; }

protected:
    void setDuration(float seconds) { _duration = seconds; }

private:
    float _duration = 0;
};

} // namespace eng
