/*
 * Turns coded bytes back into events, one per next() call. Frames are stored as distances and a
 * coordinate may repeat the last touch's, so the reader carries a running frame and location, and
 * events can only be read in order from the first. A refused value goes through fail(), after
 * which next() stops at once.
 */
#include "data/ReplayEventReader.h"

#include "data/ReplayEventWriter.h"

#include <climits>

namespace {
constexpr float SIXTEENTHS = 16;
constexpr std::uint64_t LAST_INPUT = static_cast<std::uint64_t>(ReplayInput::HERO_DIES);
// TavolineFocusDirection's four.
constexpr std::uint64_t FOCUS_DIRECTIONS = 4;

bool fitsInt(std::int64_t value) { return value >= INT_MIN && value <= INT_MAX; }
} // namespace

bool ReplayEventReader::fail() {
    _failed = true;
    return false;
}

bool ReplayEventReader::next(ReplayEvent& event) {
    if (_failed || _in.atEnd()) {
        return false;
    }
    const std::uint64_t token = _in.varint();
    const std::uint64_t input = token & 0xf;
    const std::uint64_t distance = token >> 4;
    // Four bits can also hold 12 to 15, which name no input. The distance test keeps the running
    // frame from wrapping round to an early one.
    if (_in.failed() || input > LAST_INPUT || distance > UINT64_MAX - _frame) {
        return fail();
    }
    _frame += distance;
    event =
        ReplayEvent{.frame = _frame, .input = static_cast<ReplayInput>(input), .value = 0, .location = {}};
    switch (event.input) {
    case ReplayInput::TOUCH_BEGAN:
    case ReplayInput::TOUCH_MOVED:
    case ReplayInput::TOUCH_ENDED:
    case ReplayInput::TOUCH_CANCELLED: {
        const std::int64_t id = _in.signedVarint();
        if (!fitsInt(id)) {
            return fail();
        }
        event.value = static_cast<int>(id);
        event.location.x = coordinate(_lastLocation.x);
        event.location.y = coordinate(_lastLocation.y);
        _lastLocation = event.location;
        break;
    }
    case ReplayInput::PAD_KEY:
    case ReplayInput::SHOW_HELP: {
        std::int64_t value = _in.signedVarint();
        // Testing before the addition keeps it from overflowing 64 bits; the test below then
        // catches a sum past INT_MAX.
        if (fitsInt(value) && event.input == ReplayInput::PAD_KEY) {
            value += ReplayEventWriter::PAD_KEY_BASE;
        }
        if (!fitsInt(value)) {
            return fail();
        }
        event.value = static_cast<int>(value);
        break;
    }
    case ReplayInput::FOCUS_MOVE: {
        const std::uint64_t direction = _in.varint();
        if (direction >= FOCUS_DIRECTIONS) {
            return fail();
        }
        event.value = static_cast<int>(direction);
        break;
    }
    case ReplayInput::BACK_KEY:
    case ReplayInput::FOCUS_PRESS:
    case ReplayInput::PAUSE_KEY:
    case ReplayInput::ATTENTION_LOST:
    case ReplayInput::HERO_DIES:
        break;
    }
    // A read past the end gives 0, which passes the range tests above, so a cut-off event is
    // caught here.
    return _in.failed() ? fail() : true;
}

float ReplayEventReader::coordinate(float previous) {
    const std::uint64_t head = _in.varint();
    if (head == 0) {
        return previous;
    }
    if (head % 2 == 1) {
        return _in.float32();
    }
    // Head 34 gives 34 / 2 - 1 = 16, unzigzagged 8, and 8 / 16 = 0.5.
    return static_cast<float>(ReplayByteReader::unzigzag(head / 2 - 1)) / SIXTEENTHS;
}
