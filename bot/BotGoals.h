#pragma once
// What the headless runner's bot is asked to do (--autoplay and its options).

#include "bot/BotSkill.h"

#include <cstdint>

namespace bot {

// The items the bot holds before each run it starts from the cover, buying what is missing in the shop.
struct Loadout {
    int shields = 0;
    int callBooks = 0;
    int feathers = 0;
    bool isEmpty() const { return shields == 0 && callBooks == 0 && feathers == 0; }
};

struct BotGoals {
    BotSkill skill = BotSkill::GOOD;
    // Revives a run may use before the bot gives up.
    int revives = 0;
    // Runs to play to their result; 0: no end (the whole loop over and over, for soaks).
    int runs = 1;
    Loadout buy;
    // Seeds the bot's own dice.
    std::uint32_t seed = 1;
};

} // namespace bot
