#pragma once
// What the bot does, as a player would: a tap on the screen, or one of a pad's keys. The runner hands each
// answer to the game through the embedding's entry points before the frame it names, as it does a script's
// events (and records them as such).

#include "engine/core/Geometry.h"

#include <cstdint>

namespace bot {

struct BotAnswer {
    enum class Kind {
        TAP,
        JUMP_KEY,      // the pad's jump key (97)
        CALL_BOOK_KEY, // the pad's call-book key (99)
        BACK_KEY,
    };

    // Reaches the game before this frame runs.
    std::uint64_t frame = 0;
    Kind kind = Kind::TAP;
    // Where a tap lands, in design units of the screen on show.
    eng::Vec2 position;
};

} // namespace bot
