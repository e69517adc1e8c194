/*
 * Keeps one event read ahead, so deliverDue can stop at the first that is not yet due.
 */
#include "app/ReplayPlayer.h"

#include "app/InputDelivery.h"

ReplayPlayer::ReplayPlayer(const Replay& replay) : _replay(replay), _reader(replay.events) {
    _hasNext = _reader.next(_next);
}

void ReplayPlayer::deliverDue() {
    // After 5 frames, events marked 5 go out and one marked 6 waits.
    while (_hasNext && _next.frame <= _framesRun) {
        InputDelivery::deliver(_next);
        _hasNext = _reader.next(_next);
    }
}
