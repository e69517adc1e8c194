// The short sound effects, each under a second, each built from a few synthesizer voices.
#pragma once

#include "tools/baker/sounds/Synth.h"

#include <string>
#include <vector>

namespace baker::sound {

// Every effect is baked to this loudness (see Loudness.h), so that none drowns another out or goes
// unheard beside it.
inline constexpr float EFFECT_LOUDNESS_DB = -14;

struct Effect {
    std::string name; // path under the assets folder
    Sound (*make)();
};

const std::vector<Effect>& effects();

} // namespace baker::sound
