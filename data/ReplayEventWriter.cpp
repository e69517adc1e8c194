/*
 * Codes events into one growing string, keeping the last frame and touch location so that later
 * events can be written shorter. append() writes the token and then the input's own values, in the
 * order ReplayEventReader takes them.
 */
#include "data/ReplayEventWriter.h"

#include "data/ReplayByteWriter.h"

#include <cmath>

namespace {
constexpr float SIXTEENTHS = 16;
// Beyond this many sixteenths a float no longer holds every whole number.
constexpr float LARGEST_SIXTEENTHS = 1 << 24;
} // namespace

ReplayEventWriter::ReplayEventWriter() { _bytes.reserve(RESERVED_BYTES); }

// Frame and location go back to their starting values because a new reader starts from them too.
void ReplayEventWriter::clear() {
    _bytes.clear();
    _count = 0;
    _lastFrame = 0;
    _lastLocation = {};
}

void ReplayEventWriter::append(const ReplayEvent& event) {
    ReplayByteWriter out(_bytes);
    const std::uint64_t distance = event.frame >= _lastFrame ? event.frame - _lastFrame : 0;
    // A PAD_KEY two frames after the last event gives 2 << 4 | 4 = 36, a single byte.
    out.varint(distance << 4 | static_cast<std::uint64_t>(event.input));
    _lastFrame = event.frame;
    ++_count;
    switch (event.input) {
    case ReplayInput::TOUCH_BEGAN:
    case ReplayInput::TOUCH_MOVED:
    case ReplayInput::TOUCH_ENDED:
    case ReplayInput::TOUCH_CANCELLED:
        out.signedVarint(event.value);
        coordinate(event.location.x, _lastLocation.x);
        coordinate(event.location.y, _lastLocation.y);
        _lastLocation = event.location;
        break;
    case ReplayInput::PAD_KEY:
        out.signedVarint(static_cast<std::int64_t>(event.value) - PAD_KEY_BASE);
        break;
    case ReplayInput::SHOW_HELP:
        out.signedVarint(event.value);
        break;
    case ReplayInput::FOCUS_MOVE:
        out.varint(static_cast<std::uint64_t>(event.value));
        break;
    case ReplayInput::BACK_KEY:
    case ReplayInput::FOCUS_PRESS:
    case ReplayInput::PAUSE_KEY:
    case ReplayInput::ATTENTION_LOST:
    case ReplayInput::HERO_DIES:
        break;
    }
}

void ReplayEventWriter::coordinate(float value, float previous) {
    ReplayByteWriter out(_bytes);
    // Bits are compared because == would take minus zero for zero and lose the sign.
    if (ReplayByteWriter::floatBits(value) == ReplayByteWriter::floatBits(previous)) {
        out.varint(0);
        return;
    }
    const float sixteenths = value * SIXTEENTHS;
    // NaN fails this test too, so the cast below gets only values an int64 can hold.
    if (std::abs(sixteenths) < LARGEST_SIXTEENTHS) {
        // 0.5 gives 8, which reads back exactly and is written as 2 * (16 + 1) = 34; 0.3 is cut to
        // 4, reads back as 0.25 and so goes out as a raw float.
        const auto whole = static_cast<std::int64_t>(sixteenths);
        // Exactly what the reader will make of it (minus zero, for one, is not).
        const float readBack = static_cast<float>(whole) / SIXTEENTHS;
        if (ReplayByteWriter::floatBits(readBack) == ReplayByteWriter::floatBits(value)) {
            out.varint(2 * (ReplayByteWriter::zigzag(whole) + 1));
            return;
        }
    }
    out.varint(1);
    out.float32(value);
}
