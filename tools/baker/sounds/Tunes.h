// The game's three music loops, by name: the cover's, the run's and the intro's.
#pragma once

#include "tools/baker/sounds/Music.h"

#include <vector>

namespace baker::sound {

const std::vector<Tune>& tunes();

} // namespace baker::sound
