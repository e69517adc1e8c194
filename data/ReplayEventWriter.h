#pragma once
// Codes a run's inputs as they come, into a buffer it keeps: recording takes no heap memory in play until
// the buffer's room (RESERVED_BYTES, hours of play) runs out.
//
// One event is a varint token, its frame's distance from the previous event's frame shifted left by four
// with its ReplayInput in the low four bits, then what that input carries: a touch its id (zigzag) and its
// place, a pad key its code less PAD_KEY_BASE (zigzag: the jump key is 0), a pad-help call its value
// (zigzag), a focus move its direction. Each coordinate of a
// place is one varint h: 0 repeats that coordinate of the previous touch; an even h is a whole number of
// sixteenths of a unit, zigzag(q) = h / 2 - 1; an odd h is followed by the float's four bytes, for a value
// sixteenths cannot hold exactly. A tap is a dozen bytes, a key one or two.

#include "data/Replay.h"

#include <string>

class ReplayEventWriter {
public:
    static constexpr std::size_t RESERVED_BYTES = 64 * 1024;
    // The jump key's code: pad keys are written as their distance from it.
    static constexpr std::int64_t PAD_KEY_BASE = 97;

    ReplayEventWriter();

    void append(const ReplayEvent& event);
    // Forgets the events and keeps the room.
    void clear();

    const std::string& bytes() const { return _bytes; }
    std::uint64_t count() const { return _count; }

private:
    void coordinate(float value, float previous);

    std::string _bytes;
    std::uint64_t _count = 0;
    std::uint64_t _lastFrame = 0;
    eng::Vec2 _lastLocation;
};
