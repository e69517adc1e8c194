#pragma once
// Per-frame updates and timers, counted in whole frames of the director's frame interval.
//
// A timer of n seconds fires on every round(n / frameInterval)-th frame (at least every frame), so a
// 1.0 s timer at 1/60 s fires on exactly every 60th frame however long the game runs. Updates run in
// the order they were scheduled, then timers in the order they were scheduled. Targets are not retained:
// a node unschedules itself when it is cleaned up or destroyed, and a call-back that unschedules, removes
// or destroys any target (its own included) never breaks the step it runs in.

#include "engine/core/Node.h"

#include <cstdint>
#include <memory>

namespace eng {

class Scheduler {
public:
    explicit Scheduler(double frameInterval);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    void setFrameInterval(double seconds);
    double getFrameInterval() const;

    void scheduleUpdate(Node* target);
    void unscheduleUpdate(Node* target);
    // repeat: how many further calls after the first (Node::REPEAT_FOREVER: no end); delay: seconds
    // before the first call. Scheduling a selector that is already scheduled replaces its interval.
    void schedule(Node* target, ScheduleSelector selector, float interval, unsigned repeat, float delay);
    void unschedule(Node* target, ScheduleSelector selector);
    void unscheduleAll(Node* target);

    // One frame: the per-frame updates, then the due timers. Targets that are paused (Node::isPaused())
    // are skipped and their timers do not advance.
    void stepUpdates();
    void stepTimers();

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace eng
