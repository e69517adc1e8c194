#pragma once
// The one random generator of the game: non-negative 31-bit integers, seedable, the same sequence on
// every machine for the same seed. Tests and the headless mode fix the seed; when the seed is fixed,
// reseeding calls from the game are ignored so that a whole run replays exactly.

#include <cstdint>

namespace eng {

class Random {
public:
    // 0 .. 2^31 - 1.
    static std::int32_t next();
    static void seed(std::uint32_t seed);
    // Fixes the sequence: seed() calls are ignored until unfix().
    static void fixSeed(std::uint32_t seed);
    static void unfix();

    // Where the sequence stands, and whether it is fixed: a run that starts from the same state draws the
    // same numbers, so a recorded run keeps its start and a replay puts it back.
    struct Snapshot {
        std::uint64_t state = 0;
        bool fixed = false;
    };
    static Snapshot snapshot();
    static void restore(const Snapshot& snapshot);
    // Fixes the sequence at a state taken by snapshot(): seed() calls are ignored until unfix().
    static void fixState(std::uint64_t state);
};

} // namespace eng
