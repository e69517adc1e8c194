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
};

} // namespace eng
