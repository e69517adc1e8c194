#include "tools/baker/sounds/Music.h"

namespace baker::sound {

namespace {

int lengthInEighths(const std::vector<Note>& notes) {
    int total = 0;
    for (const Note& note : notes) {
        total += note.eighths;
    }
    return total;
}

// Plays the notes in a loop until `totalEighths`, each note fading out before the next begins.
void playLine(Sound& sound, const std::vector<Note>& notes, int totalEighths, float eighthSeconds, Wave wave,
              float gain, float lowPass) {
    int at = 0;
    while (at < totalEighths) {
        for (const Note& note : notes) {
            if (at >= totalEighths) {
                break;
            }
            if (note.midi != REST) {
                const float seconds = note.eighths * eighthSeconds * 0.92f;
                addVoice(sound,
                         {.wave = wave,
                          .startHz = noteHz(note.midi),
                          .endHz = noteHz(note.midi),
                          .seconds = seconds,
                          .gain = gain,
                          .attack = 0.01f,
                          .release = seconds * 0.6f,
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

} // namespace

const std::vector<Tune>& tunes() {
    // C major, a skipping tune for the cover: 6 bars at 120 beats per minute, 12 s.
    static const std::vector<Tune> all = {
        {"music/sound_bg.mp3",
         120,
         Wave::Square,
         {{72, 2}, {76, 1}, {79, 1}, {76, 2}, {72, 2}, {74, 2}, {77, 1}, {81, 1}, {79, 4},
          {76, 2}, {79, 1}, {84, 1}, {83, 2}, {79, 2}, {77, 2}, {76, 2}, {74, 4}, {72, 2},
          {74, 1}, {76, 1}, {79, 2}, {76, 2}, {74, 2}, {71, 2}, {72, 4}},
         {{48, 2}, {55, 2}, {52, 2}, {55, 2}, {53, 2}, {57, 2}, {55, 2}, {50, 2}},
         true},
        // G major, a quicker run for the game: 8 bars at 150 beats per minute, 12.8 s.
        {"music/sound_bggame.mp3",
         150,
         Wave::Square,
         {{79, 1}, {81, 1}, {83, 2}, {86, 2}, {83, 1}, {81, 1},  {79, 2}, {76, 2}, {78, 2},
          {79, 2}, {81, 1}, {83, 1}, {84, 2}, {88, 2}, {86, 2},  {83, 2}, {81, 4}, {REST, 2},
          {79, 1}, {81, 1}, {83, 2}, {86, 2}, {88, 2}, {86, 1},  {84, 1}, {83, 2}, {81, 2},
          {79, 2}, {81, 2}, {83, 2}, {78, 2}, {79, 6}, {REST, 4}},
         {{43, 2}, {50, 2}, {47, 2}, {50, 2}, {48, 2}, {52, 2}, {50, 2}, {45, 2}},
         true},
        // A minor, a gentle sea song for the intro: 6 bars at 90 beats per minute, 16 s.
        {"music/story/story.mp3",
         90,
         Wave::Triangle,
         {{69, 2},
          {72, 2},
          {76, 4},
          {74, 2},
          {72, 2},
          {71, 4},
          {69, 2},
          {71, 2},
          {72, 2},
          {74, 2},
          {76, 4},
          {77, 2},
          {76, 2},
          {74, 2},
          {72, 2},
          {71, 2},
          {72, 2},
          {69, 4},
          {REST, 2}},
         {{45, 4}, {52, 4}, {41, 4}, {48, 4}, {43, 4}, {50, 4}},
         false},
    };
    return all;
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
    // A voice that rings past the loop's end is cut: the sound keeps exactly the loop's length.
    sound.samples.resize(static_cast<std::size_t>(total * eighthSeconds * SAMPLE_RATE));
    normalize(sound, 0.7f);
    return sound;
}

} // namespace baker::sound
