#pragma once
// The replay file: a recorded run (data/Replay.h) as bytes, and the check a file passes before it plays.
//
//   "tavoline replay\n"   16 bytes: the file names its format
//   varint                the format version (Replay::FORMAT_VERSION)
//   varint                the body's length in bytes
//   body                  the run identity and the build (texts); the random state (8 bytes); the clock's
//                         year, month, day, hours, minutes and seconds; coins, shields, call books,
//                         feathers, best score (signed varints); the first-time and testing flags (one
//                         varint, bits 0 and 1); the last load date (text); the visible width and height
//                         and the session's settling seconds (floats); the frames and the final score
//                         (varints); the number of events and
//                         their bytes (a text, ReplayEventWriter.h)
//   8 bytes               FNV-1a (64 bits) of every byte before it
// Numbers are ReplayByteWriter's. A reader checks, in order: the name (else damaged), the version (a
// newer one it does not read), the length (a shorter file is truncated), the check (damaged), the body
// and every event (damaged), and last the run identity (another build's run plays differently here).

#include "data/Replay.h"

#include <optional>
#include <string>
#include <string_view>

enum class ReplayProblem {
    NONE,
    // Made by a build whose runs play differently (another run identity).
    ANOTHER_BUILD,
    // Of a later format than this build reads.
    NEWER_FORMAT,
    // Ends before its length says.
    TRUNCATED,
    // Not a replay, or its bytes changed since it was written.
    DAMAGED,
};

struct ReplayReading {
    std::optional<Replay> replay;
    ReplayProblem problem = ReplayProblem::NONE;
    // Says which, for the log line: "another build's (0.1.0+52a4f09c1d2e)", "truncated at 310 of 412
    // bytes", ...
    std::string why;
};

class ReplayFile {
public:
    static constexpr std::string_view NAME = "tavoline replay\n";

    static std::string encode(const Replay& replay);
    // The replay in `bytes` when it is sound and of the run identity `identity`.
    static ReplayReading read(std::string_view bytes, std::string_view identity);
    // The same for a replay of any run identity.
    static ReplayReading decode(std::string_view bytes);
    // The bytes of the file at `path` when it is a regular file of a replay's size at most; nothing, with
    // `why` saying why, when it is not or cannot be read.
    static std::optional<std::string> load(const std::string& path, std::string& why);
    // Far larger than any run's replay (hours of play): a larger file is none.
    static constexpr std::uintmax_t LARGEST_FILE = 16 * 1024 * 1024;

    // The FNV-1a hash of `bytes` (64 bits).
    static std::uint64_t checksum(std::string_view bytes);
};
