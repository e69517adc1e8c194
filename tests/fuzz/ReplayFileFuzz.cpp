// Any bytes as a replay file, as found and with their check made to match, so the fuzzer reaches the body
// and the events behind it. Nothing crashes; a file that reads writes back to one that reads the same.

#include "data/ReplayEventReader.h"
#include "data/ReplayFile.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
// Aborting makes a broken promise count as a crash, so the fuzzer keeps the input that led to it.
void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// The loop ends both when the events run out and when one cannot be read, so failed() is asked
// afterwards to tell the two apart.
std::vector<ReplayEvent> eventsOf(const Replay& replay) {
    ReplayEventReader reader(replay.events);
    std::vector<ReplayEvent> events;
    for (ReplayEvent event; reader.next(event);) {
        events.push_back(event);
    }
    require(!reader.failed());
    return events;
}

// Comparing the bits lets a NaN width equal itself, which == would deny, and tells 0 from -0.
bool sameFloat(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    ReplayFile::read(bytes, "fuzz");

    // The check goes on the end as eight bytes, lowest first: 0x0102030405060708 is appended as
    // 08, 07 and so on to 01. It is taken before the first push_back, so it covers the fuzzer's
    // bytes alone.
    const std::uint64_t check = ReplayFile::checksum(bytes);
    for (int byte = 0; byte < 8; ++byte) {
        bytes.push_back(static_cast<char>(check >> (8 * byte)));
    }
    const ReplayReading reading = ReplayFile::decode(bytes);
    // A replay and a problem exclude each other: exactly one of them comes back.
    require(reading.replay.has_value() == (reading.problem == ReplayProblem::NONE));
    if (!reading.replay) {
        require(!reading.why.empty());
        return 0;
    }
    const Replay& first = *reading.replay;
    const ReplayReading again = ReplayFile::read(ReplayFile::encode(first), first.identity);
    require(again.replay.has_value());
    const Replay& second = *again.replay;
    require(
        second.build == first.build && second.start.randomState == first.start.randomState &&
        second.start.coins == first.start.coins && second.start.lastLoadDate == first.start.lastLoadDate &&
        sameFloat(second.start.visible.width, first.start.visible.width) && second.frames == first.frames &&
        second.finalScore == first.finalScore && second.events == first.events);
    const std::vector<ReplayEvent> events = eventsOf(first);
    // The stored count has to match what the reader really yields, and no event may lie past the
    // run's last frame.
    require(events.size() == first.eventCount);
    for (const ReplayEvent& event : events) {
        require(event.frame <= first.frames);
    }
    return 0;
}
