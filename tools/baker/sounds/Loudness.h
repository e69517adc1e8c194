// How loud a sound seems: K-weighted, gated mean power (the broadcast loudness measure), in dB relative
// to full scale. The blocks are 50 ms long instead of 400 ms, because the game's effects last a fraction
// of a second; as in the broadcast measure, blocks quieter than -70 dB and blocks more than 10 dB below
// the mean of the others do not count, so tails and pauses do not make a sound seem quieter.
#pragma once

#include <span>

namespace baker::sound {

// Mono samples (-1..1) at `sampleRate`; -70 for a sound with nothing above the absolute gate.
float loudnessDb(std::span<const float> samples, int sampleRate);

} // namespace baker::sound
