#pragma once
// The window runner's pace: the game steps in fixed ticks of the frame interval, however fast the display
// refreshes. Real time accumulates and is paid out in whole ticks; the remainder waits for the next loop.
// After a long stall (a dragged window, a debugger) only a few ticks are owed, so the game slows for a
// moment instead of racing through a burst of frames. The first tick is owed from the start: the first
// frame is shown as soon as the game is ready, not a tick later.

namespace desktop {

class FrameClock {
public:
    // At most `maxTicksOwed` ticks are ever owed at once.
    FrameClock(double tickSeconds, int maxTicksOwed)
        : _tick(tickSeconds), _maxOwed(tickSeconds * maxTicksOwed), _owed(tickSeconds) {}

    // Counts `elapsedSeconds` of real time and returns how many ticks to run now.
    int advance(double elapsedSeconds);
    // How long until the next tick is owed.
    double secondsToNextTick() const { return _tick - _owed; }
    // Forgets the time owed (after the loop was stopped, so the game does not catch up on it).
    void reset() { _owed = 0; }

private:
    double _tick;
    double _maxOwed;
    double _owed;
};

} // namespace desktop
