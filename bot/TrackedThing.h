#pragma once
// A thing on the field as the bot believes it to be (FieldTracker), and the kinds the bot gives to what is
// not a monster.

#include "engine/core/Geometry.h"

namespace bot {

// A monster, obstacle, shell or boss as the bot believes it to be.
struct TrackedThing {
    int kind = 0;
    // Where the bot believes it is: where it is, off by the eye's error.
    eng::Rect box;
    // Design units a frame, from the last two views (a first sighting guesses the ground's speed).
    eng::Vec2 velocity;
    // The eye's error on this thing: how much further on (or nearer) than it is the bot sees it.
    eng::Vec2 error;
};

// Kinds the tracker gives to what is not a monster.
inline constexpr int KIND_SHELL = -1;
// A boss is KIND_BOSS - its stage's number (0 cabrite, 2 dragon, 3 princess).
inline constexpr int KIND_BOSS = -2;
inline constexpr int KIND_SWORD = -10;

} // namespace bot
