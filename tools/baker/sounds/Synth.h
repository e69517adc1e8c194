// A tiny synthesizer for the game's sounds: mono float samples, oscillators with pitch glides, noise,
// envelopes and a one-pole filter. The noise comes from a fixed-seed generator, so a sound is the same
// sample for sample on every bake.
#pragma once

#include <cstdint>
#include <vector>

namespace baker::sound {

inline constexpr int SAMPLE_RATE = 44100;

struct Sound {
    std::vector<float> samples; // mono, -1..1, at SAMPLE_RATE
};

enum class Wave { Sine, Square, Triangle, Saw, Noise };

struct Voice {
    Wave wave = Wave::Sine;
    float startHz = 440;
    float endHz = 440; // the pitch glides exponentially from startHz to endHz
    float seconds = 0.2f;
    float gain = 0.5f;
    float attack = 0.005f;  // seconds to full gain
    float release = 0.1f;   // seconds of fade at the end
    float vibratoHz = 0;    // pitch wobble, 0 for none
    float vibratoDepth = 0; // share of the pitch, e.g. 0.02
    float lowPass = 0;      // cutoff in Hz of a one-pole low-pass; 0 leaves the voice unfiltered
    std::uint32_t noiseSeed = 1;
};

// An empty sound of the given length.
Sound silence(float seconds);
// Adds the voice into the sound starting at `atSeconds`, growing the sound if it must.
void addVoice(Sound& sound, const Voice& voice, float atSeconds);
// The magnitude of the loudest sample.
float peakOf(const Sound& sound);
// Scales the sound so its loudest sample reaches `peak`.
void normalize(Sound& sound, float peak);

// The frequency of a MIDI note number (69 is A 440 Hz).
float noteHz(int midiNote);

} // namespace baker::sound
