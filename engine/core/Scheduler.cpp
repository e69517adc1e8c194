#include "engine/core/Scheduler.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <vector>

namespace eng {

namespace {

struct UpdateEntry {
    Node* target;             // null once unscheduled; the slot goes at the next compaction
    std::uint64_t firstFrame; // the first step that may call it
};

struct TimerEntry {
    Node* target; // null once unscheduled
    ScheduleSelector selector;
    unsigned intervalFrames;  // frames between calls, at least 1
    unsigned framesToNext;    // frames still to count before the next call
    unsigned framesSinceCall; // frames counted since the last call (or since scheduling)
    unsigned repeatsLeft;     // further calls after the next one; Node::REPEAT_FOREVER: no end
    std::uint64_t firstFrame;
};

unsigned framesFor(double seconds, double frameInterval) {
    return static_cast<unsigned>(std::max(1.0, std::round(seconds / frameInterval)));
}

template <class Entry> void compact(std::vector<Entry>& entries) {
    std::erase_if(entries, [](const Entry& entry) { return entry.target == nullptr; });
}

} // namespace

struct Scheduler::State {
    double frameInterval;
    std::vector<UpdateEntry> updates;
    std::vector<TimerEntry> timers;
    // Counts the steps of each kind; what is scheduled during a step waits for the next one.
    std::uint64_t updateStep = 0;
    std::uint64_t timerStep = 0;
    bool steppingUpdates = false;
    bool steppingTimers = false;

    TimerEntry* findTimer(Node* target, ScheduleSelector selector) {
        for (TimerEntry& timer : timers) {
            if (timer.target == target && timer.selector == selector) {
                return &timer;
            }
        }
        return nullptr;
    }
};

Scheduler::Scheduler(double frameInterval) : _state(std::make_unique<State>()) {
    setFrameInterval(frameInterval);
}

Scheduler::~Scheduler() = default;

void Scheduler::setFrameInterval(double seconds) {
    assert(seconds > 0 && "the frame interval must be positive");
    _state->frameInterval = seconds;
}

double Scheduler::getFrameInterval() const { return _state->frameInterval; }

void Scheduler::scheduleUpdate(Node* target) {
    assert(target && "scheduleUpdate() with a null target");
    for (const UpdateEntry& entry : _state->updates) {
        if (entry.target == target) {
            return;
        }
    }
    _state->updates.push_back({target, _state->updateStep + 1});
}

void Scheduler::unscheduleUpdate(Node* target) {
    for (UpdateEntry& entry : _state->updates) {
        if (entry.target == target) {
            entry.target = nullptr;
        }
    }
    if (!_state->steppingUpdates) {
        compact(_state->updates);
    }
}

void Scheduler::schedule(Node* target, ScheduleSelector selector, float interval, unsigned repeat,
                         float delay) {
    assert(target && selector && "schedule() with a null target or selector");
    const double frame = _state->frameInterval;
    const unsigned intervalFrames = interval > 0 ? framesFor(interval, frame) : 1;
    TimerEntry timer{
        target, selector, intervalFrames,       delay > 0 ? framesFor(delay, frame) : intervalFrames,
        0,      repeat,   _state->timerStep + 1};
    // Rescheduling replaces the timer and counts afresh from now, keeping its place in the order.
    if (TimerEntry* existing = _state->findTimer(target, selector)) {
        *existing = timer;
        return;
    }
    _state->timers.push_back(timer);
}

void Scheduler::unschedule(Node* target, ScheduleSelector selector) {
    if (TimerEntry* timer = _state->findTimer(target, selector)) {
        timer->target = nullptr;
    }
    if (!_state->steppingTimers) {
        compact(_state->timers);
    }
}

void Scheduler::unscheduleAll(Node* target) {
    if (!target) {
        return;
    }
    unscheduleUpdate(target);
    for (TimerEntry& timer : _state->timers) {
        if (timer.target == target) {
            timer.target = nullptr;
        }
    }
    if (!_state->steppingTimers) {
        compact(_state->timers);
    }
}

void Scheduler::stepUpdates() {
    State& s = *_state;
    const std::uint64_t step = ++s.updateStep;
    const float dt = static_cast<float>(s.frameInterval);
    s.steppingUpdates = true;
    // By index: call-backs may append entries (they wait for the next step) or clear any of them.
    for (std::size_t i = 0; i < s.updates.size(); ++i) {
        Node* target = s.updates[i].target;
        if (!target || s.updates[i].firstFrame > step || target->isPaused()) {
            continue;
        }
        // The call-back may remove its own node from the tree; it stays alive until the call returns.
        RefPtr<Node> keepAlive(target);
        target->update(dt);
    }
    s.steppingUpdates = false;
    compact(s.updates);
}

void Scheduler::stepTimers() {
    State& s = *_state;
    const std::uint64_t step = ++s.timerStep;
    s.steppingTimers = true;
    for (std::size_t i = 0; i < s.timers.size(); ++i) {
        TimerEntry& timer = s.timers[i];
        if (!timer.target || timer.firstFrame > step || timer.target->isPaused()) {
            continue;
        }
        ++timer.framesSinceCall;
        if (--timer.framesToNext > 0) {
            continue;
        }
        const float elapsed = static_cast<float>(timer.framesSinceCall * s.frameInterval);
        RefPtr<Node> target(timer.target);
        const ScheduleSelector selector = timer.selector;
        timer.framesSinceCall = 0;
        timer.framesToNext = timer.intervalFrames;
        if (timer.repeatsLeft == 0) {
            timer.target = nullptr;
        } else if (timer.repeatsLeft != Node::REPEAT_FOREVER) {
            --timer.repeatsLeft;
        }
        // `timer` may dangle from here on: the call-back may schedule more timers.
        (target.get()->*selector)(elapsed);
    }
    s.steppingTimers = false;
    compact(s.timers);
}

} // namespace eng
