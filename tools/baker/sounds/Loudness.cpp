#include "tools/baker/sounds/Loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace baker::sound {

namespace {

constexpr double BLOCK_SECONDS = 0.05;
constexpr int HOPS_PER_BLOCK = 4; // blocks overlap by three quarters
constexpr double ABSOLUTE_GATE_DB = -70;
constexpr double RELATIVE_GATE_DB = -10;
// The loudness of a full-scale 1 kHz sine is -3 dB (0.691 dB corrects the weighting's gain there).
constexpr double OFFSET_DB = -0.691;

struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;

    double step(double x) {
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The two stages of the K weighting, laid out for any sample rate from their analogue prototypes: a
// high shelf of +4 dB above about 1.7 kHz (the head's effect), then a high pass at about 38 Hz.
Biquad headShelf(int sampleRate) {
    const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
    const double k = std::tan(std::numbers::pi * f0 / sampleRate);
    const double vh = std::pow(10.0, gainDb / 20);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

Biquad lowCut(int sampleRate) {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * f0 / sampleRate);
    const double a0 = 1 + k / q + k * k;
    return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

double toDb(double power) { return OFFSET_DB + 10 * std::log10(power); }

} // namespace

float loudnessDb(std::span<const float> samples, int sampleRate) {
    Biquad shelf = headShelf(sampleRate);
    Biquad cut = lowCut(sampleRate);
    std::vector<double> weighted(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double y = cut.step(shelf.step(samples[i]));
        weighted[i] = y * y;
    }

    // A sound shorter than one block is one block of its own length.
    const std::size_t block = std::min(static_cast<std::size_t>(BLOCK_SECONDS * sampleRate), weighted.size());
    const std::size_t hop = std::max<std::size_t>(1, block / HOPS_PER_BLOCK);
    std::vector<double> blocks;
    for (std::size_t at = 0; block > 0 && at + block <= weighted.size(); at += hop) {
        double sum = 0;
        for (std::size_t i = at; i < at + block; ++i) {
            sum += weighted[i];
        }
        blocks.push_back(sum / static_cast<double>(block));
    }
    auto meanOf = [](const std::vector<double>& powers, double floorDb) {
        double sum = 0;
        int counted = 0;
        for (double power : powers) {
            if (toDb(power) > floorDb) {
                sum += power;
                ++counted;
            }
        }
        return counted > 0 ? sum / counted : 0.0;
    };
    const double ungated = meanOf(blocks, ABSOLUTE_GATE_DB);
    if (ungated <= 0) {
        return static_cast<float>(ABSOLUTE_GATE_DB);
    }
    return static_cast<float>(toDb(meanOf(blocks, toDb(ungated) + RELATIVE_GATE_DB)));
}

} // namespace baker::sound
