/*
 * Synthesizes the game's short sound effects and lists them with the files they belong to. Each
 * builder mixes a few voices into an empty sound, each voice at its own start time in seconds, and
 * passes the mix through finished, which brings it to the common loudness. The gains inside a
 * builder therefore set the balance between its voices, not how loud the effect ends up. Nothing
 * is synthesized until a caller runs the make function of an entry in effects().
 */
#include "tools/baker/sounds/Effects.h"

#include "tools/baker/sounds/Loudness.h"

#include <algorithm>
#include <cmath>

namespace baker::sound {

namespace {

// The loudest sample stays below full scale whatever gain the loudness takes.
const float PEAK_CEILING = 0.9f;

// Turns the distance to the target loudness into an amplitude factor, then scales by way of the
// peak. A sound measured at -20 dB needs 6 dB, a factor of about 2, so a peak of 0.3 becomes 0.6.
// A peak of 0.6 would become 1.2 and is held at 0.9, which leaves that sound about 2.5 dB under
// the target.
Sound finished(Sound sound) {
    const float gain = std::pow(10.0f, (EFFECT_LOUDNESS_DB - loudnessDb(sound.samples, SAMPLE_RATE)) / 20);
    normalize(sound, std::min(peakOf(sound) * gain, PEAK_CEILING));
    return sound;
}

// A springy rising chirp.
Sound jump() {
    Sound sound;
    addVoice(sound,
             {.wave = Wave::Square,
              .startHz = 280,
              .endHz = 900,
              .seconds = 0.2f,
              .gain = 0.4f,
              .release = 0.08f,
              .lowPass = 3500},
             0);
    // An octave above the first voice at both ends of the sweep, but shorter, so it reaches its
    // top first.
    addVoice(sound, {.wave = Wave::Sine, .startHz = 560, .endHz = 1800, .seconds = 0.16f, .gain = 0.25f},
             0.01f);
    return finished(std::move(sound));
}

// A soft thump of feet on grass.
Sound land() {
    Sound sound;
    addVoice(
        sound,
        {.wave = Wave::Sine, .startHz = 150, .endHz = 55, .seconds = 0.16f, .gain = 0.8f, .release = 0.1f},
        0);
    // Each noise voice in these effects has a seed of its own; keep a new one different so that
    // two effects do not share the same noise.
    addVoice(sound,
             {.wave = Wave::Noise,
              .seconds = 0.06f,
              .gain = 0.3f,
              .release = 0.05f,
              .lowPass = 1200,
              .noiseSeed = 7},
             0);
    return finished(std::move(sound));
}

// A bright smack.
Sound hitEnemy() {
    Sound sound;
    addVoice(sound,
             {.wave = Wave::Noise,
              .seconds = 0.12f,
              .gain = 0.6f,
              .release = 0.1f,
              .lowPass = 5000,
              .noiseSeed = 11},
             0);
    // Falls two octaves, from 720 to 180 Hz, and outlasts the noise by 0.1 s, so the smack ends on
    // a pitch.
    addVoice(sound,
             {.wave = Wave::Square,
              .startHz = 720,
              .endHz = 180,
              .seconds = 0.22f,
              .gain = 0.35f,
              .release = 0.15f,
              .lowPass = 2500},
             0);
    return finished(std::move(sound));
}

// A sad falling wail.
Sound die() {
    Sound sound;
    addVoice(sound,
             {.wave = Wave::Triangle,
              .startHz = 660,
              .endHz = 110,
              .seconds = 0.85f,
              .gain = 0.7f,
              .release = 0.3f,
              .vibratoHz = 7,
              .vibratoDepth = 0.04f},
             0);
    // Follows an octave below the first voice. It ends at 0.03 + 0.8 = 0.83 s, inside the first
    // voice's 0.85 s, so it does not lengthen the effect.
    addVoice(sound,
             {.wave = Wave::Square,
              .startHz = 330,
              .endHz = 55,
              .seconds = 0.8f,
              .gain = 0.2f,
              .release = 0.3f,
              .lowPass = 900},
             0.03f);
    return finished(std::move(sound));
}

// Notes one after the other, each a short bell.
Sound arpeggio(std::initializer_list<int> notes, float step, Wave wave) {
    // The result is not levelled yet, so callers can add more voices before they call finished.
    // Notes last 2.5 steps but start one step apart, so neighbours overlap: at a step of 0.07 s
    // each rings for 0.175 s.
    Sound sound;
    float at = 0;
    for (int note : notes) {
        addVoice(sound,
                 {.wave = wave,
                  .startHz = noteHz(note),
                  .endHz = noteHz(note),
                  .seconds = step * 2.5f,
                  .gain = 0.5f,
                  .release = step * 2},
                 at);
        // Twelve semitones up is one octave; this quieter, shorter overtone gives the note its
        // bell-like start.
        addVoice(sound,
                 {.wave = Wave::Sine,
                  .startHz = noteHz(note + 12),
                  .endHz = noteHz(note + 12),
                  .seconds = step * 2,
                  .gain = 0.15f,
                  .release = step * 1.5f},
                 at);
        at += step;
    }
    return sound;
}

// A rising C major chord. The fifth note starts at 0.28 s and ends at 0.455 s.
Sound shellOn() { return finished(arpeggio({72, 76, 79, 84, 88}, 0.07f, Wave::Sine)); }

Sound shellOff() {
    // Falls through C minor, the darker counterpart of the shellOn chord.
    Sound sound = arpeggio({84, 79, 75, 72}, 0.08f, Wave::Triangle);
    // Mixed in before levelling, so the hiss counts towards the measured loudness. It fades out
    // about when the last note starts, at 0.24 s.
    addVoice(sound,
             {.wave = Wave::Noise,
              .seconds = 0.25f,
              .gain = 0.2f,
              .release = 0.2f,
              .lowPass = 6000,
              .noiseSeed = 5},
             0);
    return finished(std::move(sound));
}

// A rushing whoosh of flame with a low roar under it.
Sound fire() {
    Sound sound;
    addVoice(sound,
             {.wave = Wave::Noise,
              .seconds = 0.7f,
              .gain = 0.7f,
              .attack = 0.1f,
              .release = 0.4f,
              .lowPass = 1800,
              .noiseSeed = 23},
             0);
    // Ends 0.1 s before the noise, so the whoosh has the tail to itself.
    addVoice(sound,
             {.wave = Wave::Saw,
              .startHz = 90,
              .endHz = 60,
              .seconds = 0.6f,
              .gain = 0.25f,
              .attack = 0.05f,
              .release = 0.3f,
              .lowPass = 400},
             0);
    return finished(std::move(sound));
}

// A deep boom.
Sound bomb() {
    Sound sound;
    // The release takes 0.7 of the 0.8 s, so nearly the whole boom is a fade.
    addVoice(sound,
             {.wave = Wave::Noise,
              .seconds = 0.8f,
              .gain = 0.9f,
              .release = 0.7f,
              .lowPass = 700,
              .noiseSeed = 31},
             0);
    addVoice(
        sound,
        {.wave = Wave::Sine, .startHz = 110, .endHz = 35, .seconds = 0.7f, .gain = 0.8f, .release = 0.5f}, 0);
    return finished(std::move(sound));
}

// A triumphant chord stab with a rising sweep.
Sound finalKill() {
    Sound sound;
    // All four notes start together, and at a gain of 0.3 each their peaks can add up to about
    // 1.2; finished brings the mix back under the ceiling. The chord ends at 0.95 s, which leaves
    // little room under the one-second limit.
    for (int note : {60, 64, 67, 72}) {
        addVoice(sound,
                 {.wave = Wave::Saw,
                  .startHz = noteHz(note),
                  .endHz = noteHz(note),
                  .seconds = 0.85f,
                  .gain = 0.3f,
                  .release = 0.5f,
                  .lowPass = 3000},
                 0.1f);
    }
    // Added last but heard first: it sweeps up three octaves from time 0 and fades as the chord
    // enters at 0.1 s.
    addVoice(sound,
             {.wave = Wave::Square,
              .startHz = 200,
              .endHz = 1600,
              .seconds = 0.12f,
              .gain = 0.3f,
              .release = 0.03f,
              .lowPass = 4000},
             0);
    return finished(std::move(sound));
}

// The super form: a shimmering rise with a tremolo.
Sound transformation() {
    Sound sound;
    addVoice(sound,
             {.wave = Wave::Triangle,
              .startHz = 220,
              .endHz = 1320,
              .seconds = 0.9f,
              .gain = 0.5f,
              .attack = 0.05f,
              .release = 0.25f,
              .vibratoHz = 14,
              .vibratoDepth = 0.05f},
             0);
    // Doubles the first voice an octave higher and, starting 0.03 s late, still ends before it, at
    // 0.88 s.
    addVoice(sound,
             {.wave = Wave::Sine,
              .startHz = 440,
              .endHz = 2640,
              .seconds = 0.85f,
              .gain = 0.25f,
              .attack = 0.05f,
              .release = 0.25f},
             0.03f);
    return finished(std::move(sound));
}

// Two low buzzes: not enough coins.
Sound noCoin() {
    Sound sound;
    addVoice(sound,
             {.wave = Wave::Square,
              .startHz = 220,
              .endHz = 210,
              .seconds = 0.14f,
              .gain = 0.5f,
              .release = 0.04f,
              .lowPass = 1500},
             0);
    // Starts 0.04 s after the first buzz ends at 0.14 s; that gap is what makes them two buzzes.
    addVoice(sound,
             {.wave = Wave::Square,
              .startHz = 175,
              .endHz = 165,
              .seconds = 0.2f,
              .gain = 0.5f,
              .release = 0.08f,
              .lowPass = 1500},
             0.18f);
    return finished(std::move(sound));
}

// The intro's cry for help: a falling voice-like call.
Sound cry() {
    Sound sound;
    addVoice(sound,
             {.wave = Wave::Triangle,
              .startHz = 880,
              .endHz = 520,
              .seconds = 0.9f,
              .gain = 0.6f,
              .attack = 0.06f,
              .release = 0.35f,
              .vibratoHz = 6,
              .vibratoDepth = 0.03f,
              .lowPass = 2500},
             0);
    // An octave above the first voice with the same vibrato, so the two waver almost together and
    // are heard as one call.
    addVoice(sound,
             {.wave = Wave::Sine,
              .startHz = 1760,
              .endHz = 1040,
              .seconds = 0.85f,
              .gain = 0.15f,
              .attack = 0.06f,
              .release = 0.3f,
              .vibratoHz = 6,
              .vibratoDepth = 0.03f},
             0.02f);
    return finished(std::move(sound));
}

// The heroine's arrival: a bright fanfare.
Sound arrival() {
    Sound sound = arpeggio({67, 72, 76, 79}, 0.12f, Wave::Saw);
    // The closing top note starts where a fifth arpeggio note would: 4 notes x 0.12 s = 0.48 s.
    // Change this offset along with the step or the number of notes.
    addVoice(sound,
             {.wave = Wave::Saw,
              .startHz = noteHz(84),
              .endHz = noteHz(84),
              .seconds = 0.4f,
              .gain = 0.35f,
              .release = 0.3f,
              .lowPass = 3500},
             0.48f);
    return finished(std::move(sound));
}

} // namespace

// The list is built on the first call and shared by later ones, so the returned reference stays
// valid. A new effect needs its builder above and an entry here.
const std::vector<Effect>& effects() {
    static const std::vector<Effect> all = {
        {"music/jump.ogg", jump},           {"music/land.ogg", land},
        {"music/hit_enemy.ogg", hitEnemy},  {"music/die.ogg", die},
        {"music/shell_on.ogg", shellOn},    {"music/shell_off.ogg", shellOff},
        {"music/fire.ogg", fire},           {"music/bombbang.ogg", bomb},
        {"music/finalKIll.ogg", finalKill}, {"music/trans_fireman.ogg", transformation},
        {"music/nocoin.mp3", noCoin},       {"music/story/cry.mp3", cry},
        {"music/story/daxia.mp3", arrival},
    };
    return all;
}

} // namespace baker::sound
