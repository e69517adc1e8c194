#pragma once
// Which button the bot presses on a screen or a dialog, by what it has been asked to do and what it has
// done so far: the cover's shop while its loadout is short and its start otherwise, the shop's buy
// buttons then play, the intro's skip, revive while it has revives left (once a death; if the dialog stays
// it gives up), and on the result either play again or home, turn about.

#include "bot/BotGoals.h"
#include "testing/FieldView.h"

#include <optional>

namespace bot {

struct MenuMemory {
    // Revives used in the run being played, and whether the dialog on show has had its revive.
    int revivesUsed = 0;
    bool reviveTried = false;
    // Runs that have reached their result.
    int runsOver = 0;
    // Buy presses that bought nothing: the shop refused, so the bot stops buying.
    int refusedBuys = 0;
};

// The button wanted on this view, or nothing when there is none to press.
std::optional<ButtonRole> chooseButton(const FieldView& view, const BotGoals& goals,
                                       const MenuMemory& memory);

} // namespace bot
