#include "tools/baker/sounds/Music.h"

#include <cmath>

namespace baker::sound {

namespace {

// Each note sounds a little past its length and fades, so that one runs into the next.
constexpr float NOTE_RING = 1.3f;
constexpr float NOTE_FADE = 0.6f; // share of the note spent fading out

int lengthInEighths(const std::vector<Note>& notes) {
    int total = 0;
    for (const Note& note : notes) {
        total += note.eighths;
    }
    return total;
}

// Plays the notes in a loop until `totalEighths`.
void playLine(Sound& sound, const std::vector<Note>& notes, int totalEighths, float eighthSeconds, Wave wave,
              float gain, float lowPass) {
    int at = 0;
    while (at < totalEighths) {
        for (const Note& note : notes) {
            if (at >= totalEighths) {
                break;
            }
            if (note.midi != REST) {
                const float seconds = note.eighths * eighthSeconds * NOTE_RING;
                addVoice(sound,
                         {.wave = wave,
                          .startHz = noteHz(note.midi),
                          .endHz = noteHz(note.midi),
                          .seconds = seconds,
                          .gain = gain,
                          .attack = 0.01f,
                          .release = seconds * NOTE_FADE,
                          .vibratoHz = 5,
                          .vibratoDepth = 0.004f,
                          .lowPass = lowPass},
                         at * eighthSeconds);
            }
            at += note.eighths;
        }
    }
}

// Kick on the beats, a hat between them: quiet, to keep the tune in front.
void playBeat(Sound& sound, int totalEighths, float eighthSeconds) {
    for (int eighth = 0; eighth < totalEighths; ++eighth) {
        const float at = eighth * eighthSeconds;
        if (eighth % 2 == 0) {
            addVoice(sound,
                     {.wave = Wave::Sine,
                      .startHz = 120,
                      .endHz = 45,
                      .seconds = 0.12f,
                      .gain = 0.45f,
                      .release = 0.08f},
                     at);
        } else {
            addVoice(sound,
                     {.wave = Wave::Noise,
                      .seconds = 0.04f,
                      .gain = 0.12f,
                      .release = 0.03f,
                      .lowPass = 9000,
                      .noiseSeed = static_cast<std::uint32_t>(eighth + 3)},
                     at);
        }
    }
}

// Folds whatever rings past `length` samples back onto the start, and cuts the sound to that length.
void wrapAround(Sound& sound, std::size_t length) {
    for (std::size_t i = length; i < sound.samples.size(); ++i) {
        sound.samples[i % length] += sound.samples[i];
    }
    sound.samples.resize(length);
}

} // namespace

std::size_t loopLength(const Tune& tune) {
    const double eighthSeconds = 30.0 / tune.beatsPerMinute;
    return static_cast<std::size_t>(std::lround(lengthInEighths(tune.melody) * eighthSeconds * SAMPLE_RATE));
}

Sound playTune(const Tune& tune) {
    const float eighthSeconds = 30.0f / tune.beatsPerMinute;
    const int total = lengthInEighths(tune.melody);
    Sound sound = silence(total * eighthSeconds);
    playLine(sound, tune.melody, total, eighthSeconds, tune.lead, 0.32f, 3000);
    playLine(sound, tune.bass, total, eighthSeconds, Wave::Triangle, 0.4f, 800);
    if (tune.drums) {
        playBeat(sound, total, eighthSeconds);
    }
    wrapAround(sound, loopLength(tune));
    normalize(sound, 0.7f);
    return sound;
}

} // namespace baker::sound
