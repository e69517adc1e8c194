#pragma once
// The headless runner's bot: a player that is a program. After each frame it gets what a player sees
// (testing/FieldView.h, all it can see of the game) and answers with the taps and keys a player would
// give (BotAnswer), which the runner delivers through the same entry points as a script's: the pad's jump
// and call-book keys in a run, taps on the buttons of the screens and dialogs. Every answer reaches the game
// its skill's reaction delay after the frame it answers, or later, never sooner, so what comes after a frame
// cannot shape what the bot does until that delay has passed; and it sees nothing the screen does not show.
//
// In a run it follows the field (FieldTracker) and picks its jumps (JumpPlanner): over what hurts, onto
// what it can kill, a double jump when the first will not clear, up to the shells, over the princess's
// swords, which it learns to expect (SwordForesight). It sends a call book when a boss is on show, when
// the field is crowded, or when no jump escapes. The rhythm player only taps on its beat. On the screens
// it presses what ButtonChoice picks.

#include "bot/BotAnswer.h"
#include "bot/BotGoals.h"
#include "bot/BotRandom.h"
#include "bot/ButtonChoice.h"
#include "bot/FieldTracker.h"
#include "bot/JumpPlanner.h"
#include "testing/FieldView.h"

#include <cstdint>
#include <span>
#include <vector>

namespace bot {

class BotPlayer {
public:
    explicit BotPlayer(const BotGoals& goals);

    // What the bot sees after `frame` has run; it may answer with events for later frames.
    void see(std::uint64_t frame, const FieldView& view);
    // Its answers due before `frame` (those of earlier frames too), in order; each is handed out once. The
    // list lasts until the next call.
    std::span<const BotAnswer> answersBefore(std::uint64_t frame);
    // It has played the runs it was asked to, to their result.
    bool isDone() const { return _goals.runs > 0 && _menus.runsOver >= _goals.runs; }

private:
    void noteChanges(std::uint64_t frame, const FieldView& view);
    void playTheRun(std::uint64_t frame, const FieldView& view);
    void jumpOnTheBeat(std::uint64_t frame);
    void jumpByPlan(std::uint64_t frame, const FieldView& view);
    void sendCallBook(std::uint64_t frame, const FieldView& view, bool trapped);
    void useTheMenus(std::uint64_t frame, const FieldView& view);
    void pressKey(std::uint64_t at, BotAnswer::Kind key);
    void tapButton(std::uint64_t at, const FieldView::Button& button);
    // The first frame an answer to `frame` reaches the game, with this answer's slip.
    std::uint64_t answerFrame(std::uint64_t frame);
    // How many frames late this answer goes out.
    std::uint64_t slip();
    void schedule(const BotAnswer& answer);

    BotGoals _goals;
    SkillTraits _traits;
    BotRandom _random;
    FieldTracker _tracker;
    MenuMemory _menus;
    // Its answers to come in frame order, and those handed out last; both kept for their storage.
    std::vector<BotAnswer> _queue;
    std::vector<BotAnswer> _due;
    JumpPlanner _planner;
    // Frames of the jump keys on their way, and how many frames ahead each is (kept for its storage).
    std::vector<std::uint64_t> _jumpKeys;
    std::vector<int> _pendingTaps;
    std::uint64_t _menuBusyUntil = 0;
    std::uint64_t _graceUntil = 0;
    std::uint64_t _callBookRestUntil = 0;
    // Frames of play the rhythm player has counted.
    std::uint64_t _beatFrames = 0;
    // The items held when the last buy was pressed.
    int _heldAtBuy = -1;
    // What the view before showed.
    SceneKind _lastScene = SceneKind::NONE;
    ShownDialog _lastDialog = ShownDialog::NONE;
    bool _wasInPlay = false;
    bool _wasProtected = false;
    int _lastHeroState = HERO_RUNNING;
};

} // namespace bot
