// The baked sounds as a player hears them: music loops that come round without a seam, a run's music that
// takes a minute to come round, and effects that all sound about as loud as one another.
#include "tests/tools/baker/BakedAssets.h"
#include "tests/tools/baker/sounds/DecodedSounds.h"
#include "tools/baker/sounds/Effects.h"
#include "tools/baker/sounds/Loudness.h"
#include "tools/baker/sounds/Tunes.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <span>

namespace {

using baked::DecodedSounds;
using baker::sound::Tune;
using Samples = std::vector<float>;

constexpr int RATE = DecodedSounds::SAMPLE_RATE;

double levelDb(std::span<const float> samples) {
    double power = 0;
    for (float sample : samples) {
        power += static_cast<double>(sample) * sample;
    }
    return 10 * std::log10(power / static_cast<double>(samples.size()) + 1e-12);
}

// The longest run of 5 ms windows quieter than `floorDb`, in ms, with the loop taken as a circle: a quiet
// run at the end goes on into the one at the start.
int longestDropOutMs(const Samples& loop, double floorDb) {
    constexpr std::size_t WINDOW = RATE / 200;
    const std::size_t windows = loop.size() / WINDOW;
    std::vector<bool> quiet(windows);
    for (std::size_t w = 0; w < windows; ++w) {
        quiet[w] = levelDb(std::span(loop).subspan(w * WINDOW, WINDOW)) < floorDb;
    }
    std::size_t longest = 0;
    std::size_t run = 0;
    for (std::size_t i = 0; i < 2 * windows; ++i) {
        run = quiet[i % windows] ? run + 1 : 0;
        longest = std::max(longest, std::min(run, windows));
    }
    return static_cast<int>(longest * 5);
}

float largestStep(const Samples& samples) {
    float largest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    }
    return largest;
}

// How much the loop, shifted round by `shift` samples, matches itself: 1 for a loop that repeats with that
// period, near 0 for unrelated music.
double selfMatch(const Samples& loop, std::size_t shift) {
    double matched = 0;
    double power = 0;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        matched += static_cast<double>(loop[i]) * loop[(i + shift) % loop.size()];
        power += static_cast<double>(loop[i]) * loop[i];
    }
    return matched / power;
}

class BakedSoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!decoder.canDecode()) {
            GTEST_SKIP() << "this machine's mixer cannot decode the baked sounds";
        }
    }
    std::optional<Samples> decode(const std::string& name) {
        return decoder.decode(baked::assetsFolder() / name);
    }

    DecodedSounds decoder;
};

TEST_F(BakedSoundTest, MusicLoopsComeRoundWithoutASeam) {
    for (const Tune& tune : baker::sound::tunes()) {
        SCOPED_TRACE(tune.name);
        const std::optional<Samples> loop = decode(tune.name);
        ASSERT_TRUE(loop);
        // The codec's delay and padding are cut: the loop is its bars, sample for sample.
        EXPECT_EQ(loop->size(), baker::sound::loopLength(tune));
        // Its sound never drops out, not even where the end runs into the start.
        EXPECT_LE(longestDropOutMs(*loop, levelDb(*loop) - 20), 20);
        // And no click there: the last sample steps to the first no further than samples step inside.
        EXPECT_LE(std::abs(loop->front() - loop->back()), largestStep(*loop));
    }
}

TEST_F(BakedSoundTest, TheRunsMusicPlaysAMinuteBeforeItRepeats) {
    const auto& tunes = baker::sound::tunes();
    const auto run = std::find_if(tunes.begin(), tunes.end(),
                                  [](const Tune& tune) { return tune.name == "music/sound_bggame.mp3"; });
    ASSERT_NE(run, tunes.end());
    const std::optional<Samples> loop = decode(run->name);
    ASSERT_TRUE(loop);
    EXPECT_GE(loop->size(), 60u * RATE);
    // Nor is it a shorter loop played over and over: shifted by any number of bars, it is other music.
    const auto bar = static_cast<std::size_t>(std::lround(8 * 30.0 / run->beatsPerMinute * RATE));
    for (std::size_t shift = bar; shift + bar <= loop->size(); shift += bar) {
        EXPECT_LT(selfMatch(*loop, shift), 0.9) << "bar " << shift / bar;
    }
}

TEST_F(BakedSoundTest, EffectsShareOneLoudness) {
    for (const baker::sound::Effect& effect : baker::sound::effects()) {
        SCOPED_TRACE(effect.name);
        const std::optional<Samples> samples = decode(effect.name);
        ASSERT_TRUE(samples);
        EXPECT_NEAR(baker::sound::loudnessDb(*samples, RATE), baker::sound::EFFECT_LOUDNESS_DB, 3.0);
    }
}

} // namespace
