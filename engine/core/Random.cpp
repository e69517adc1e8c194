#include "engine/core/Random.h"

namespace eng {

namespace {
// SplitMix64: a 64-bit counter passed through a strong mixing function. Tiny, fast, and statistically
// sound; integer arithmetic only, so every machine produces the same sequence.
constexpr std::uint64_t GOLDEN_GAMMA = 0x9E3779B97F4A7C15ull;

std::uint64_t state = GOLDEN_GAMMA;
bool fixed = false;

std::uint64_t nextState() {
    state += GOLDEN_GAMMA;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
} // namespace

std::int32_t Random::next() { return static_cast<std::int32_t>(nextState() >> 33); }

void Random::seed(std::uint32_t seed) {
    if (!fixed) {
        state = seed;
    }
}

void Random::fixSeed(std::uint32_t seed) {
    fixed = false;
    Random::seed(seed);
    fixed = true;
}

void Random::unfix() { fixed = false; }

Random::Snapshot Random::snapshot() { return {state, fixed}; }

void Random::restore(const Snapshot& snapshot) {
    state = snapshot.state;
    fixed = snapshot.fixed;
}

void Random::fixState(std::uint64_t fixedState) { restore({fixedState, true}); }

} // namespace eng
