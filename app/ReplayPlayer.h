#pragma once
// Plays a replay's inputs into the game frame by frame: before each of the run's frames, the inputs that
// came before it when the run was played, in their order, delivered as the player's were
// (app/InputDelivery.h).

#include "data/Replay.h"
#include "data/ReplayEventReader.h"

#include <cstdint>

class ReplayPlayer {
public:
    // `replay` is borrowed for the player's life and has passed ReplayFile's check.
    explicit ReplayPlayer(const Replay& replay);

    // Delivers the inputs due before the run's next frame, or, once every frame has run, those that came
    // after its last.
    void deliverDue();
    // One of the run's frames has run.
    void frameRan() { ++_framesRun; }

    std::uint64_t framesRun() const { return _framesRun; }
    bool hasRunEveryFrame() const { return _framesRun >= _replay.frames; }

private:
    const Replay& _replay;
    ReplayEventReader _reader;
    ReplayEvent _next;
    bool _hasNext = false;
    std::uint64_t _framesRun = 0;
};
