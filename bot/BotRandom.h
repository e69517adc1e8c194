#pragma once
// The bot's own dice. The hands of a player must not draw from the game's generator (eng::Random): each
// draw would shift what the game draws next, and the bot would change the run it plays. The engine is
// std::mt19937, whose sequence the standard fixes, and the arithmetic on top is ours, so a seed plays the
// same on every machine (the standard's distributions are not fixed across libraries).

#include <cstdint>
#include <random>

namespace bot {

class BotRandom {
public:
    explicit BotRandom(std::uint32_t seed) : _engine(seed) {}

    // 0 <= x < 1.
    float uniform() { return static_cast<float>(_engine() >> 8) * (1.0f / 16777216.0f); }
    // 0 .. most, each as likely.
    int upTo(int most) { return most <= 0 ? 0 : static_cast<int>(uniform() * static_cast<float>(most + 1)); }
    // -1 .. 1, more often near 0.
    float centred() { return uniform() + uniform() - 1; }
    // An error of about `spread` either way (the sum of four draws: near a normal spread of `spread`).
    float error(float spread) {
        constexpr float FOUR_DRAWS_SPREAD = 0.57735f; // sqrt(4 / 12)
        const float sum = uniform() + uniform() + uniform() + uniform() - 2;
        return sum / FOUR_DRAWS_SPREAD * spread;
    }

private:
    std::mt19937 _engine;
};

} // namespace bot
