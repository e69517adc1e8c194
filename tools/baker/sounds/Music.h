// The three music loops: a tune over a bass line and a light beat, written as note lists. Each loop's
// notes end before its last beat, so it repeats without a click.
#pragma once

#include "tools/baker/sounds/Synth.h"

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
    std::vector<Note> melody;
    std::vector<Note> bass; // repeated until the melody's length
    bool drums;
};

const std::vector<Tune>& tunes();
Sound playTune(const Tune& tune);

} // namespace baker::sound
