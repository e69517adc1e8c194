#pragma once
// Reads back the inputs ReplayEventWriter coded, one at a time, from bytes it borrows. A token or value it
// cannot take (an unknown input, a focus direction out of range, bytes that end mid-event) fails the
// reader: next() answers false from there on and failed() says so.

#include "data/Replay.h"
#include "data/ReplayByteReader.h"

#include <string_view>

class ReplayEventReader {
public:
    explicit ReplayEventReader(std::string_view bytes) : _in(bytes) {}

    // The next event into `event`; false at the end of the bytes or when they fail.
    bool next(ReplayEvent& event);
    bool failed() const { return _failed; }

private:
    float coordinate(float previous);
    bool fail();

    ReplayByteReader _in;
    std::uint64_t _frame = 0;
    eng::Vec2 _lastLocation;
    bool _failed = false;
};
