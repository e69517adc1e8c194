/*
 * Checks which button the bot presses on a given screen, from its goals and what it remembers of
 * earlier menus. Each case hands all three to chooseButton and compares the role it returns, so no
 * game runs and no case depends on another.
 */
#include "bot/ButtonChoice.h"

#include <gtest/gtest.h>

namespace {

using bot::BotGoals;
using bot::MenuMemory;

// Everything but scene and dialog keeps its default, so a case that depends on more, such as the
// books held, sets it on the result.
FieldView screen(SceneKind scene, ShownDialog dialog = ShownDialog::NONE) {
    FieldView view;
    view.scene = scene;
    view.dialog = dialog;
    return view;
}

TEST(ButtonChoiceTest, PressesWhatTheGoalsAskScreenByScreen) {
    BotGoals revivesOnce;
    revivesOnce.revives = 1;
    // The goal is a number to hold, not to buy: with 2 wanted, a shop view with 1 book leads to a
    // purchase and one with 2 leads to play.
    BotGoals buysBooks;
    buysBooks.buy.callBooks = 2;
    FieldView shopWithOneBook = screen(SceneKind::SHOP);
    shopWithOneBook.callBooks = 1;
    FieldView shopWithTwoBooks = screen(SceneKind::SHOP);
    shopWithTwoBooks.callBooks = 2;
    MenuMemory reviveTried;
    reviveTried.revivesUsed = 1;
    reviveTried.reviveTried = true;
    // The two result cases use default goals, so they also pin that those goals allow a second run
    // but not a third.
    MenuMemory firstRunOver;
    firstRunOver.runsOver = 1;
    MenuMemory secondRunOver;
    secondRunOver.runsOver = 2;
    // The same shop with one book leads to a purchase with no refusals and to play with three. The
    // cover must heed the refusals too, or it would send the bot back to the shop.
    MenuMemory shopRefuses;
    shopRefuses.refusedBuys = 3;

    struct Case {
        const char* name;
        FieldView view;
        BotGoals goals;
        MenuMemory memory;
        // Empty means that the bot must press nothing.
        std::optional<ButtonRole> pressed;
    };
    const Case cases[] = {
        {"the cover starts", screen(SceneKind::COVER), {}, {}, ButtonRole::START},
        {"the cover leads to the shop for a loadout",
         screen(SceneKind::COVER),
         buysBooks,
         {},
         ButtonRole::SHOP},
        {"the shop buys what is short", shopWithOneBook, buysBooks, {}, ButtonRole::BUY_CALL_BOOK},
        {"the shop plays with the loadout held", shopWithTwoBooks, buysBooks, {}, ButtonRole::PLAY},
        {"a shop that refuses: play without", shopWithOneBook, buysBooks, shopRefuses, ButtonRole::PLAY},
        {"the cover once the shop refused", screen(SceneKind::COVER), buysBooks, shopRefuses,
         ButtonRole::START},
        {"the intro is skipped", screen(SceneKind::INTRO), {}, {}, ButtonRole::SKIP},
        {"no revives: give up", screen(SceneKind::RUN, ShownDialog::REVIVE), {}, {}, ButtonRole::GIVE_UP},
        {"a revive left", screen(SceneKind::RUN, ShownDialog::REVIVE), revivesOnce, {}, ButtonRole::REVIVE},
        {"the revive did not take: give up", screen(SceneKind::RUN, ShownDialog::REVIVE), revivesOnce,
         reviveTried, ButtonRole::GIVE_UP},
        {"the first result: again",
         screen(SceneKind::RUN, ShownDialog::OVER),
         {},
         firstRunOver,
         ButtonRole::PLAY_AGAIN},
        {"the second result: home",
         screen(SceneKind::RUN, ShownDialog::OVER),
         {},
         secondRunOver,
         ButtonRole::HOME},
        {"a pause is left", screen(SceneKind::RUN, ShownDialog::PAUSE), {}, {}, ButtonRole::CONTINUE},
        {"a run in play has no button", screen(SceneKind::RUN), {}, {}, std::nullopt},
        {"the loading screen waits", screen(SceneKind::LOADING), {}, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(bot::chooseButton(c.view, c.goals, c.memory), c.pressed);
    }
}

} // namespace
