/*
 * Turns what the bot sees of each frame into key presses and taps, queued for later frames. Each
 * view is first compared with what was kept of the previous one, to catch changes of screen,
 * dialog and protection; then either the run is played or the menus are worked. Both paths put
 * their answers into one queue ordered by frame, which the caller drains with answersBefore().
 * Delays, slips and tap positions draw on one seeded random source, so the order of the draws
 * matters for repeating a run.
 */
#include "bot/BotPlayer.h"

#include <algorithm>

namespace bot {

namespace {

// The grace period after a lost shield, a super form or a revive, as the bot counts it: a little short of
// the game's 90 frames, to be safe.
constexpr std::uint64_t GRACE_FRAMES = 80;
// The call-book button rests 2.1 s after a use; the bot waits a little longer.
constexpr std::uint64_t CALL_BOOK_REST_FRAMES = 132;
// A field this full of what hurts calls for a call book.
constexpr std::size_t CROWDED = 4;
// After a press on a screen, the bot waits this long for it to act before it presses again.
constexpr std::uint64_t MENU_PATIENCE = 30;

bool hurtsWhenTouched(int kind) { return kind >= 0 && kind != 13; }

int itemsHeld(const FieldView& view) { return view.shields + view.callBooks + view.feathers; }

const FieldView::Button* findButton(const FieldView& view, ButtonRole role) {
    for (const FieldView::Button& button : view.buttons) {
        if (button.role == role) {
            return &button;
        }
    }
    return nullptr;
}

} // namespace

// _tracker is built from _traits, so _traits must stay declared before it in the class.
BotPlayer::BotPlayer(const BotGoals& goals)
    : _goals(goals), _traits(traitsOf(goals.skill)), _random(goals.seed), _tracker(_traits.misjudgement) {}

void BotPlayer::see(std::uint64_t frame, const FieldView& view) {
    // Must run before the remembered values below are overwritten, and before the planner reads
    // the grace period it may set.
    noteChanges(frame, view);
    if (view.scene == SceneKind::RUN && view.inPlay) {
        playTheRun(frame, view);
    } else {
        // Also taken in a run that is not in play, for instance while a dialog is up.
        useTheMenus(frame, view);
    }
    _lastScene = view.scene;
    _lastDialog = view.dialog;
    _wasInPlay = view.inPlay;
    _wasProtected = view.hero.isProtected;
    _lastHeroState = view.hero.state;
}

void BotPlayer::noteChanges(std::uint64_t frame, const FieldView& view) {
    const bool sceneChanged = view.scene != _lastScene;
    // A new screen ends the wait for the old one, and drops the check on a purchase begun there.
    if (sceneChanged || view.dialog != _lastDialog) {
        _menuBusyUntil = 0;
        _heldAtBuy = -1;
    }
    if (view.dialog != _lastDialog) {
        if (view.dialog == ShownDialog::REVIVE) {
            _menus.reviveTried = false;
        } else if (view.dialog == ShownDialog::OVER) {
            // Counted on the change to the dialog, so one that stays up for many frames counts
            // once.
            ++_menus.runsOver;
            _menus.revivesUsed = 0;
        }
        if (_lastDialog == ShownDialog::REVIVE && view.dialog == ShownDialog::NONE) {
            _graceUntil = frame + GRACE_FRAMES;
        }
    }
    if (view.scene != SceneKind::RUN) {
        return;
    }
    if (view.inPlay && !_wasInPlay) {
        // Back in play after a dialog or in a new run: what it saw before is gone or stale.
        _tracker.forget();
    }
    if (_wasProtected && !view.hero.isProtected) {
        _graceUntil = frame + GRACE_FRAMES;
    }
    if (_lastHeroState == HERO_SUPER_FORM && view.hero.state != HERO_SUPER_FORM) {
        _graceUntil = frame + GRACE_FRAMES;
    }
}

void BotPlayer::playTheRun(std::uint64_t frame, const FieldView& view) {
    // Fed before the early returns, so the tracker has no gap when a super form ends.
    _tracker.see(view, _random);
    if (_goals.skill == BotSkill::RHYTHM) {
        jumpOnTheBeat(frame);
        return;
    }
    const int state = view.hero.state;
    if (view.hero.isDying || state == HERO_SUPER_FORM) {
        return;
    }
    jumpByPlan(frame, view);
}

void BotPlayer::jumpOnTheBeat(std::uint64_t frame) {
    // Counts frames in play, not frame numbers: the beat pauses in menus, and a slipped press does
    // not shift the next.
    if (++_beatFrames % RHYTHM_FRAMES == 0) {
        pressKey(answerFrame(frame), BotAnswer::Kind::JUMP_KEY);
    }
}

void BotPlayer::jumpByPlan(std::uint64_t frame, const FieldView& view) {
    PlanInputs inputs;
    inputs.course = _tracker.heroCourse();
    inputs.heroBox = _tracker.heroBoxOnTheGround();
    inputs.heroHitBox = _tracker.heroHitBoxOnTheGround();
    inputs.isProtected = view.hero.isProtected;
    // The comparison guards the unsigned subtraction: grace until 580 gives 50 at frame 530, and 0
    // from 580 on.
    inputs.graceFrames = _graceUntil > frame ? static_cast<int>(_graceUntil - frame) : 0;
    inputs.things = _tracker.things();
    // Presses due by this frame have left the bot's hands; those kept lie at least one frame
    // ahead.
    std::erase_if(_jumpKeys, [frame](std::uint64_t at) { return at <= frame; });
    _pendingTaps.clear();
    for (std::uint64_t at : _jumpKeys) {
        _pendingTaps.push_back(static_cast<int>(at - frame));
    }
    inputs.pendingTaps = _pendingTaps;
    // A tap on its way goes first: the hands give taps one after the other.
    std::uint64_t earliest = frame + static_cast<std::uint64_t>(_traits.reactionFrames) + 1;
    // With a reaction of 12, frame 100 gives 113; a press already due at 115 moves that to 116, so
    // firstTapFrame is 16.
    if (!_jumpKeys.empty()) {
        earliest = std::max(earliest, _jumpKeys.back() + 1);
    }
    inputs.firstTapFrame = static_cast<int>(earliest - frame);
    const PlanVerdict verdict = _planner.choose(inputs);
    if (verdict.tapNow) {
        // The slip comes on top of the frame the planner judged; later plans see the actual frame
        // through _jumpKeys.
        const std::uint64_t at = earliest + slip();
        pressKey(at, BotAnswer::Kind::JUMP_KEY);
        _jumpKeys.push_back(at);
    }
    sendCallBook(frame, view, verdict.trapped);
}

void BotPlayer::sendCallBook(std::uint64_t frame, const FieldView& view, bool trapped) {
    if (view.callBooks <= 0 || frame < _callBookRestUntil) {
        return;
    }
    const auto threats =
        std::count_if(view.monsters.begin(), view.monsters.end(),
                      [](const FieldView::Thing& thing) { return hurtsWhenTouched(thing.kind); });
    if (!view.bossOnShow && !trapped && static_cast<std::size_t>(threats) < CROWDED) {
        return;
    }
    const std::uint64_t at = answerFrame(frame);
    pressKey(at, BotAnswer::Kind::CALL_BOOK_KEY);
    // Counted from the press, not the decision: a press due at 1015 blocks others until 1147,
    // which also covers the frames before it lands.
    _callBookRestUntil = at + CALL_BOOK_REST_FRAMES;
}

void BotPlayer::useTheMenus(std::uint64_t frame, const FieldView& view) {
    if (frame < _menuBusyUntil || isDone()) {
        return;
    }
    if (view.scene == SceneKind::HELP || view.scene == SceneKind::RANK) {
        const std::uint64_t at = answerFrame(frame);
        pressKey(at, BotAnswer::Kind::BACK_KEY);
        _menuBusyUntil = at + MENU_PATIENCE;
        return;
    }
    // Reached only once the wait after the tap is over: if 3 items were held and there are still
    // 3, the purchase counts as refused.
    if (_heldAtBuy >= 0 && view.scene == SceneKind::SHOP) {
        if (itemsHeld(view) <= _heldAtBuy) {
            ++_menus.refusedBuys;
        }
        _heldAtBuy = -1;
    }
    const std::optional<ButtonRole> wanted = chooseButton(view, _goals, _menus);
    const FieldView::Button* button = wanted ? findButton(view, *wanted) : nullptr;
    if (button == nullptr) {
        return;
    }
    const std::uint64_t at = answerFrame(frame);
    tapButton(at, *button);
    _menuBusyUntil = at + MENU_PATIENCE;
    if (*wanted == ButtonRole::REVIVE) {
        _menus.reviveTried = true;
        ++_menus.revivesUsed;
    } else if (*wanted == ButtonRole::BUY_SHIELD || *wanted == ButtonRole::BUY_CALL_BOOK ||
               *wanted == ButtonRole::BUY_FEATHER) {
        // Taken before the tap lands, as the figure a successful purchase must exceed.
        _heldAtBuy = itemsHeld(view);
    }
}

void BotPlayer::pressKey(std::uint64_t at, BotAnswer::Kind key) {
    BotAnswer answer;
    answer.frame = at;
    answer.kind = key;
    schedule(answer);
}

void BotPlayer::tapButton(std::uint64_t at, const FieldView::Button& button) {
    BotAnswer answer;
    answer.frame = at;
    answer.kind = BotAnswer::Kind::TAP;
    // Half the button's size, scaled: a width of 100 with a scatter of 0.5 reaches 25. The braces
    // below evaluate left to right, so x draws before y.
    const float reachX = button.box.size.width / 2 * _traits.tapScatter;
    const float reachY = button.box.size.height / 2 * _traits.tapScatter;
    answer.position = {button.box.getMidX() + _random.centred() * reachX,
                       button.box.getMidY() + _random.centred() * reachY};
    schedule(answer);
}

std::uint64_t BotPlayer::answerFrame(std::uint64_t frame) {
    // The extra 1 puts the answer after the frame just seen, even with no reaction time.
    return frame + static_cast<std::uint64_t>(_traits.reactionFrames) + 1 + slip();
}

std::uint64_t BotPlayer::slip() { return static_cast<std::uint64_t>(_random.upTo(_traits.slipFrames)); }

void BotPlayer::schedule(const BotAnswer& answer) {
    // A slip can make a later decision due earlier, so appending would not keep the order; answers
    // for the same frame stay in the order they were made.
    const auto later =
        std::upper_bound(_queue.begin(), _queue.end(), answer.frame,
                         [](std::uint64_t at, const BotAnswer& queued) { return at < queued.frame; });
    _queue.insert(later, answer);
}

// Hands over each answer once, those due at `frame` itself and any overdue included. The span
// views _due, so it holds only until the next call.
std::span<const BotAnswer> BotPlayer::answersBefore(std::uint64_t frame) {
    const auto later = std::find_if(_queue.begin(), _queue.end(),
                                    [frame](const BotAnswer& queued) { return queued.frame > frame; });
    _due.assign(_queue.begin(), later);
    _queue.erase(_queue.begin(), later);
    return _due;
}

} // namespace bot
