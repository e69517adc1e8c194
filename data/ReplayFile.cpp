/*
 * Turns a recorded run into a self-checking byte string and back, and loads such bytes from disk.
 * encode() builds the body first, then sets name, version and length before it and a hash after
 * it. decode() works from the outside in, so the body is parsed only once its length and hash
 * agree. read() adds the comparison of run identities to decode(). Refusals come back as a
 * ReplayProblem with a text, while load() gives its reason through `why`.
 */
#include "data/ReplayFile.h"

#include "data/ReplayByteReader.h"
#include "data/ReplayByteWriter.h"
#include "data/ReplayEventReader.h"

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

namespace {

constexpr std::uint64_t FIRST_TIME = 1;
constexpr std::uint64_t INVULNERABLE = 2;
// Far more than any identity, build or date holds; a longer text is damage.
constexpr std::size_t LONGEST_TEXT = 256;
constexpr std::size_t CHECK_BYTES = 8;

// A screen's side in design units, and the longest a screen settles, in seconds.
constexpr float LARGEST_SIDE = 8192;
constexpr float LONGEST_SETTLING = 60;

// NaN fails both comparisons and so is no size.
bool isSize(float units) { return units > 0 && units <= LARGEST_SIDE; }

ReplayReading problem(ReplayProblem which, std::string why) { return {std::nullopt, which, std::move(why)}; }

// Clears `sound` on a value outside int and never sets it, so one flag can gather the outcome of
// many reads.
int readInt(ReplayByteReader& in, bool& sound) {
    const std::int64_t value = in.signedVarint();
    if (value < INT_MIN || value > INT_MAX) {
        sound = false;
        return 0;
    }
    return static_cast<int>(value);
}

// The fields carry no tags: their order alone tells them apart, so readBody() must take them in
// exactly this order.
void writeBody(const Replay& replay, ReplayByteWriter& out) {
    const ReplayStart& start = replay.start;
    out.text(replay.identity);
    out.text(replay.build);
    out.word64(start.randomState);
    // std::tm counts years from 1900 and months from 0, so a tm_year of 125 and a tm_mon of 0 are
    // stored as 2025 and 1.
    for (int field : {start.clock.tm_year + 1900, start.clock.tm_mon + 1, start.clock.tm_mday,
                      start.clock.tm_hour, start.clock.tm_min, start.clock.tm_sec}) {
        out.signedVarint(field);
    }
    for (int count : {start.coins, start.shields, start.callBooks, start.feathers, start.highScore}) {
        out.signedVarint(count);
    }
    out.varint((start.firstTime ? FIRST_TIME : 0) | (start.invulnerable ? INVULNERABLE : 0));
    out.text(start.lastLoadDate);
    out.float32(start.visible.width);
    out.float32(start.visible.height);
    out.float32(start.settling);
    out.varint(replay.frames);
    out.signedVarint(replay.finalScore);
    out.varint(replay.eventCount);
    out.text(replay.events);
}

// The body's fields, or false when one cannot be what the writer wrote.
bool readBody(ReplayByteReader& in, Replay& replay) {
    ReplayStart& start = replay.start;
    bool sound = true;
    replay.identity = in.text(LONGEST_TEXT);
    replay.build = in.text(LONGEST_TEXT);
    start.randomState = in.word64();
    // Year, month, day, hours, minutes, seconds, each within what a calendar and a clock show.
    constexpr std::pair<int, int> CLOCK_RANGES[] = {{1900, 9999}, {1, 12}, {1, 31},
                                                    {0, 23},      {0, 59}, {0, 60}};
    int clock[std::size(CLOCK_RANGES)] = {};
    // A reader that has run out gives 0, which the year, month and day ranges refuse; zeros in the
    // time of day are left to the failed() test at the end.
    for (std::size_t i = 0; i < std::size(CLOCK_RANGES); ++i) {
        clock[i] = readInt(in, sound);
        sound = sound && clock[i] >= CLOCK_RANGES[i].first && clock[i] <= CLOCK_RANGES[i].second;
    }
    if (!sound) {
        return false;
    }
    // Weekday, day of the year and the daylight-saving flag are not in the file and stay 0.
    start.clock = std::tm{};
    start.clock.tm_year = clock[0] - 1900;
    start.clock.tm_mon = clock[1] - 1;
    start.clock.tm_mday = clock[2];
    start.clock.tm_hour = clock[3];
    start.clock.tm_min = clock[4];
    start.clock.tm_sec = clock[5];
    for (int* count : {&start.coins, &start.shields, &start.callBooks, &start.feathers, &start.highScore}) {
        *count = readInt(in, sound);
    }
    const std::uint64_t flags = in.varint();
    start.firstTime = (flags & FIRST_TIME) != 0;
    start.invulnerable = (flags & INVULNERABLE) != 0;
    start.lastLoadDate = in.text(LONGEST_TEXT);
    start.visible.width = in.float32();
    start.visible.height = in.float32();
    start.settling = in.float32();
    replay.frames = in.varint();
    replay.finalScore = readInt(in, sound);
    replay.eventCount = in.varint();
    // The events can be far longer than LONGEST_TEXT, so their limit is what is left of the body.
    replay.events = in.text(in.remaining());
    // Written so that a NaN in any of the three floats makes it false.
    const bool plausible = flags < (FIRST_TIME | INVULNERABLE) * 2 && isSize(start.visible.width) &&
                           isSize(start.visible.height) && start.settling >= 0 &&
                           start.settling <= LONGEST_SETTLING;
    return sound && plausible && !in.failed() && in.atEnd();
}

// Every event reads and none comes after the run's last frame.
bool eventsSound(const Replay& replay) {
    ReplayEventReader events(replay.events);
    ReplayEvent event;
    std::uint64_t count = 0;
    while (events.next(event)) {
        // An event may carry the number of the last frame itself: with 100 frames, 100 passes and
        // 101 does not.
        if (event.frame > replay.frames) {
            return false;
        }
        ++count;
    }
    // next() answers false both at the end and on damage, so failed() has to tell them apart.
    return !events.failed() && count == replay.eventCount;
}

} // namespace

std::optional<std::string> ReplayFile::load(const std::string& path, std::string& why) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status)) {
        why = "cannot be read: there is no such file";
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(status)) {
        why = "is not a file that can be read";
        return std::nullopt;
    }
    // Asked before reading, so that an oversized file is not pulled into memory. On failure
    // file_size gives the largest value, which is refused as well.
    if (std::filesystem::file_size(path, error) > LARGEST_FILE || error) {
        why = "is larger than any replay";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad() || !in.is_open()) {
        why = "cannot be read";
        return std::nullopt;
    }
    return bytes;
}

std::uint64_t ReplayFile::checksum(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (char byte : bytes) {
        // Without the cast a byte from 0x80 up would be sign-extended where char is signed, and
        // the hash would differ between platforms. The product wraps modulo 2^64, as FNV-1a
        // intends.
        hash = (hash ^ static_cast<std::uint8_t>(byte)) * 0x100000001b3ull;
    }
    return hash;
}

std::string ReplayFile::encode(const Replay& replay) {
    std::string body;
    ReplayByteWriter bodyOut(body);
    writeBody(replay, bodyOut);
    std::string bytes(NAME);
    ReplayByteWriter out(bytes);
    out.varint(Replay::FORMAT_VERSION);
    out.varint(body.size());
    bytes += body;
    // The hash is taken before word64() appends, so it covers name, version, length and body but
    // not itself.
    out.word64(checksum(bytes));
    return bytes;
}

ReplayReading ReplayFile::read(std::string_view bytes, std::string_view identity) {
    ReplayReading reading = decode(bytes);
    // A failed decode holds no replay and passes through with its own problem.
    if (reading.replay && reading.replay->identity != identity) {
        const Replay& replay = *reading.replay;
        return problem(ReplayProblem::ANOTHER_BUILD, "recorded by another build (" + replay.build +
                                                         ", run identity " + replay.identity + ")");
    }
    return reading;
}

ReplayReading ReplayFile::decode(std::string_view bytes) {
    if (!bytes.starts_with(NAME)) {
        return problem(ReplayProblem::DAMAGED, "not a replay file");
    }
    ReplayByteReader in(bytes.substr(NAME.size()));
    const std::uint64_t version = in.varint();
    if (in.failed()) {
        return problem(ReplayProblem::TRUNCATED, "truncated in its format version");
    }
    if (version > Replay::FORMAT_VERSION) {
        return problem(ReplayProblem::NEWER_FORMAT, "of format " + std::to_string(version) + ", newer than " +
                                                        std::to_string(Replay::FORMAT_VERSION));
    }
    if (version == 0) {
        return problem(ReplayProblem::DAMAGED, "of format 0, which no build wrote");
    }
    const std::uint64_t bodyLength = in.varint();
    if (in.failed()) {
        return problem(ReplayProblem::TRUNCATED, "truncated in its length");
    }
    // With a one-byte version and a body of 300 bytes, whose length takes two, this is 16 + 1 + 2
    // = 19.
    const std::size_t headLength = NAME.size() + in.position();
    // The first test keeps the subtraction from going below zero, and subtracting avoids a sum
    // that a huge length could overflow.
    if (bodyLength > in.remaining() || in.remaining() - bodyLength < CHECK_BYTES) {
        // Only for the message: 19 + 300 + 8 gives 327, and a length too big to add shows as
        // UINT64_MAX.
        const std::uint64_t whole = bodyLength > UINT64_MAX - headLength - CHECK_BYTES
                                        ? UINT64_MAX
                                        : headLength + bodyLength + CHECK_BYTES;
        return problem(ReplayProblem::TRUNCATED, "truncated at " + std::to_string(bytes.size()) + " of " +
                                                     std::to_string(whole) + " bytes");
    }
    if (in.remaining() - bodyLength > CHECK_BYTES) {
        return problem(ReplayProblem::DAMAGED, "longer than its length says");
    }
    const std::string_view checked = bytes.substr(0, headLength + bodyLength);
    ReplayByteReader check(bytes.substr(checked.size()));
    if (check.word64() != checksum(checked)) {
        return problem(ReplayProblem::DAMAGED, "damaged: its check does not match its bytes");
    }
    Replay replay;
    // A reader over the body alone, so that its remaining() and atEnd() do not count the check
    // bytes.
    ReplayByteReader body(bytes.substr(headLength, bodyLength));
    // eventsSound() compares with the frames and event count that readBody() fills in, so it has
    // to run second.
    if (!readBody(body, replay) || !eventsSound(replay)) {
        return problem(ReplayProblem::DAMAGED, "damaged: its bytes check out but do not read as a run");
    }
    return {std::move(replay), ReplayProblem::NONE, ""};
}
