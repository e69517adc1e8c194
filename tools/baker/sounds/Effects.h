// The short sound effects, each under a second, each built from a few synthesizer voices.
#pragma once

#include "tools/baker/sounds/Synth.h"

#include <string>
#include <vector>

namespace baker::sound {

struct Effect {
    std::string name; // path under the assets folder
    Sound (*make)();
};

const std::vector<Effect>& effects();

} // namespace baker::sound
