/*
 * Turns uneven loop times into whole fixed ticks, carrying the unspent fraction over to later
 * calls.
 */
#include "desktop/FrameClock.h"

#include <algorithm>

namespace desktop {

int FrameClock::advance(double elapsedSeconds) {
    _owed = std::min(_owed + std::max(elapsedSeconds, 0.0), _maxOwed);
    int ticks = 0;
    while (_owed >= _tick) {
        _owed -= _tick;
        ++ticks;
    }
    return ticks;
}

} // namespace desktop
