// Encoders for the baked sounds, into the bytes of a whole file: Ogg Vorbis and MP3. Both are set up to
// write the same bytes for the same samples: a fixed Ogg stream serial number, and no ID3 tag in the MP3.
// Both decode to exactly the samples given, without the codec's delay or padding (the MP3's first frame
// is an Info tag that says how much to cut). Failures throw std::runtime_error.
#pragma once

#include "tools/baker/sounds/Synth.h"

#include <string>

namespace baker::sound {

std::string encodeOggVorbis(const Sound& sound);
std::string encodeMp3(const Sound& sound);

} // namespace baker::sound
