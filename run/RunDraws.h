#pragma once
// Where the run's random draws come from: the engine's generator (seeded as the run world is built), or a
// source a test scripts. The spawner, its spawns and the bosses' shows and deaths draw from it in the order
// they happen, so one source replays all of them.

#include <cstdint>
#include <functional>

class RunDraws {
public:
    // A raw draw r, a non-negative 31-bit number.
    std::int32_t next();
    // r % n + 1, from 1 to n.
    int roll(int n) { return next() % n + 1; }
    // Draws from `source` from now on; an empty one goes back to the generator.
    void setSource(std::function<std::int32_t()> source);

private:
    std::function<std::int32_t()> _source;
};
