// Encoders for the baked sounds, into the bytes of a whole file: Ogg Vorbis and MP3. Both are set up to
// write the same bytes for the same samples: a fixed Ogg stream serial number, and no ID3 tag or VBR
// header in the MP3. Failures throw std::runtime_error.
#pragma once

#include "tools/baker/sounds/Synth.h"

#include <string>

namespace baker::sound {

std::string encodeOggVorbis(const Sound& sound);
std::string encodeMp3(const Sound& sound);

} // namespace baker::sound
