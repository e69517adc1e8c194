#pragma once
// The clock service: the current time in seconds and the local date. Nothing reads the wall clock or
// the date except through here, so tests and the headless mode can fix both.

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

namespace eng {

class Clock {
public:
    // Seconds since the epoch.
    static std::int64_t now();
    // The local calendar date and time of now().
    static std::tm localTime();
    // strftime of localTime() with the given format ("%Y_%m_%d").
    static std::string formatLocal(const char* format);

    // Fixes now(); the local date then follows from it in the machine's time zone.
    static void fix(std::int64_t secondsSinceEpoch);
    // A fixed local date and time, independent of the machine's time zone; now() is left alone.
    static void fixLocal(const std::tm& local);
    // Back to the wall clock and the machine's local date.
    static void unfix();

    // What is fixed now, to put back after a stretch that fixes the clock for itself (a replay).
    struct Snapshot {
        std::optional<std::int64_t> now;
        std::optional<std::tm> local;
    };
    static Snapshot snapshot();
    static void restore(const Snapshot& snapshot);
};

} // namespace eng
