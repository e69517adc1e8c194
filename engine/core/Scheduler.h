#pragma once
// Per-frame updates and timers, counted in whole frames of the director's frame interval.
//
// Why frames: the game's logic is frame-driven (fixed distances per frame, boss timers counted in
// frames), and the frame time is never measured. Counting whole frames keeps timers in lockstep with
// that logic: a timer of n seconds fires on every round(n / frameInterval)-th frame (at least every
// frame; 0 means every frame), so a 1.0 s timer at 1/60 s fires on exactly every 60th frame however long
// the game runs, with no float drift. A one-shot timer fires round(delay / frameInterval) frames (at
// least one) after it was scheduled. Frame counts are fixed when a timer is scheduled.
//
// Updates run in the order they were scheduled, then timers in the order they were scheduled. A paused
// target (Node::isPaused()) is skipped and its timers do not count that frame, so a resumed timer goes
// on from the same count. Targets are not retained: a node unschedules itself when it is cleaned up or
// destroyed. A call-back that unschedules, removes or destroys any target (its own included) never
// breaks the step it runs in: the target is held alive for the call. What a call-back schedules waits
// for the next step of its kind.

#include "engine/core/Node.h"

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
    // before the first call (0: one interval). Scheduling a selector that is already scheduled replaces
    // it and counts afresh from now. The call-back gets the seconds of the frames counted since its last
    // call.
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
