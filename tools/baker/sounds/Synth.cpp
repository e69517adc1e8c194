/*
 * Mixes voices by adding them into one sample buffer: each step advances a phase, reads the wave
 * there, smooths it and scales it by gain and envelope. Nothing clips the sum, so overlapping
 * voices may pass 1 until the finished mix is normalized.
 */
#include "tools/baker/sounds/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace baker::sound {

namespace {

// xorshift32: cheap, and fixed by its seed.
float nextNoise(std::uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // Maps the 32-bit state to -1..1: 0x80000000 gives 0.
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
}

float waveAt(Wave wave, double phase, std::uint32_t& noise) {
    const double cycle = phase - std::floor(phase);
    switch (wave) {
    case Wave::Sine:
        return static_cast<float>(std::sin(2 * std::numbers::pi * cycle));
    case Wave::Square:
        return cycle < 0.5 ? 0.7f : -0.7f;
    case Wave::Triangle:
        return static_cast<float>(cycle < 0.5 ? 4 * cycle - 1 : 3 - 4 * cycle);
    case Wave::Saw:
        return static_cast<float>(2 * cycle - 1) * 0.8f;
    case Wave::Noise:
        return nextNoise(noise);
    }
    return 0;
}

float envelopeAt(const Voice& voice, float t) {
    const float rise = voice.attack > 0 ? std::min(1.0f, t / voice.attack) : 1.0f;
    const float left = voice.seconds - t;
    // With 0.2 s and a release of 0.1 s, t = 0.15 gives a fall of 0.5, squared to a quarter of the
    // gain.
    const float fall = voice.release > 0 ? std::clamp(left / voice.release, 0.0f, 1.0f) : 1.0f;
    return rise * fall * fall; // squared fade sounds more natural than a straight line
}

} // namespace

Sound silence(float seconds) {
    return {std::vector<float>(static_cast<std::size_t>(seconds * SAMPLE_RATE), 0.0f)};
}

void addVoice(Sound& sound, const Voice& voice, float atSeconds) {
    const std::size_t start = static_cast<std::size_t>(atSeconds * SAMPLE_RATE);
    const std::size_t length = static_cast<std::size_t>(voice.seconds * SAMPLE_RATE);
    if (sound.samples.size() < start + length) {
        sound.samples.resize(start + length, 0.0f);
    }
    // Xorshift never leaves zero, which would turn noise into a constant -1.
    std::uint32_t noise = voice.noiseSeed == 0 ? 1 : voice.noiseSeed;
    // A 1000 Hz cutoff gives about 0.13, so each sample moves 13% of the way to the wave.
    const float smoothing =
        voice.lowPass > 0 ? 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * voice.lowPass / SAMPLE_RATE)
                          : 1.0f;
    double phase = 0;
    float filtered = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const float t = static_cast<float>(i) / SAMPLE_RATE;
        const float progress = voice.seconds > 0 ? t / voice.seconds : 0.0f;
        // Equal times give equal pitch ratios: 440 to 880 Hz passes 622 Hz halfway. startHz
        // divides, so it must not be zero.
        float hz = voice.startHz * std::pow(voice.endHz / voice.startHz, progress);
        if (voice.vibratoHz > 0) {
            hz *= 1.0f + voice.vibratoDepth * std::sin(2 * std::numbers::pi_v<float> * voice.vibratoHz * t);
        }
        // Summing the phase keeps the wave continuous while the pitch changes.
        phase += hz / SAMPLE_RATE;
        filtered += smoothing * (waveAt(voice.wave, phase, noise) - filtered);
        sound.samples[start + i] += filtered * voice.gain * envelopeAt(voice, t);
    }
}

float peakOf(const Sound& sound) {
    float loudest = 0;
    for (float sample : sound.samples) {
        loudest = std::max(loudest, std::abs(sample));
    }
    return loudest;
}

void normalize(Sound& sound, float peak) {
    const float loudest = peakOf(sound);
    // Silence has no peak to divide by and stays as it is.
    if (loudest <= 0) {
        return;
    }
    for (float& sample : sound.samples) {
        sample *= peak / loudest;
    }
}

float noteHz(int midiNote) { return 440.0f * std::pow(2.0f, (midiNote - 69) / 12.0f); }

} // namespace baker::sound
