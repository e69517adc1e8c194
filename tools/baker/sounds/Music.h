// The music loops: a tune over a bass line and a light beat, written as note lists and played by the
// synthesizer. A voice still ringing when a loop ends goes on at the loop's start, so the last sample
// flows into the first and the loop repeats without a seam.
#pragma once

#include "tools/baker/sounds/Synth.h"

#include <cstddef>
#include <string>
#include <vector>

namespace baker::sound {

struct Note {
    int midi;    // MIDI note number; REST for silence
    int eighths; // length in eighth notes
};
inline constexpr int REST = -1;

struct Tune {
    std::string name; // path under the assets folder
    float beatsPerMinute;
    Wave lead;
    std::vector<Note> melody; // sets the loop's length
    std::vector<Note> bass;   // repeated until the melody's length
    bool drums;
};

// The loop's length in samples: its melody's.
std::size_t loopLength(const Tune& tune);
// The whole loop, exactly loopLength() samples.
Sound playTune(const Tune& tune);

} // namespace baker::sound
