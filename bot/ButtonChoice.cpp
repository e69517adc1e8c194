/*
 * Maps the view, the bot's goals and its memory to one button role: chooseButton goes by the scene
 * and hands the shop and a run's dialogs to helpers. Nothing here changes the memory, so the
 * caller must keep its counts up to date.
 */
#include "bot/ButtonChoice.h"

namespace bot {

namespace {

// Presses that buy nothing before the bot gives up its loadout.
constexpr int REFUSALS_TOLERATED = 3;

// Must hold exactly when inTheShop would still pick a buy; if the two differed, the cover could
// send the bot to a shop where it only presses play.
bool wantsToBuy(const FieldView& view, const Loadout& buy, const MenuMemory& memory) {
    return memory.refusedBuys < REFUSALS_TOLERATED &&
           (view.shields < buy.shields || view.callBooks < buy.callBooks || view.feathers < buy.feathers);
}

// Picks one item a call, so a loadout fills over several views: with 2 shields and 1 call book
// wanted and 2 and 0 held, it picks the call book.
ButtonRole inTheShop(const FieldView& view, const Loadout& buy, const MenuMemory& memory) {
    if (memory.refusedBuys >= REFUSALS_TOLERATED) {
        return ButtonRole::PLAY;
    }
    if (view.shields < buy.shields) {
        return ButtonRole::BUY_SHIELD;
    }
    if (view.callBooks < buy.callBooks) {
        return ButtonRole::BUY_CALL_BOOK;
    }
    if (view.feathers < buy.feathers) {
        return ButtonRole::BUY_FEATHER;
    }
    return ButtonRole::PLAY;
}

std::optional<ButtonRole> inARun(const FieldView& view, const BotGoals& goals, const MenuMemory& memory) {
    switch (view.dialog) {
    case ShownDialog::NONE:
        return std::nullopt;
    case ShownDialog::PAUSE:
        return ButtonRole::CONTINUE;
    case ShownDialog::REVIVE:
        // With one revive allowed, a death with revivesUsed at 1 gives up at once.
        return memory.revivesUsed < goals.revives && !memory.reviveTried ? ButtonRole::REVIVE
                                                                         : ButtonRole::GIVE_UP;
    case ShownDialog::OVER:
        // The runs counted include this one: the first again, the second home, and so on.
        return memory.runsOver % 2 == 1 ? ButtonRole::PLAY_AGAIN : ButtonRole::HOME;
    }
    return std::nullopt;
}

} // namespace

std::optional<ButtonRole> chooseButton(const FieldView& view, const BotGoals& goals,
                                       const MenuMemory& memory) {
    switch (view.scene) {
    case SceneKind::COVER:
        return wantsToBuy(view, goals.buy, memory) ? ButtonRole::SHOP : ButtonRole::START;
    case SceneKind::SHOP:
        return inTheShop(view, goals.buy, memory);
    case SceneKind::INTRO:
        return ButtonRole::SKIP;
    case SceneKind::RUN:
        return inARun(view, goals, memory);
    default:
        return std::nullopt;
    }
}

} // namespace bot
