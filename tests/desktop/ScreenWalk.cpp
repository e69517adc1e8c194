/*
 * Drives the game through its screens from the cover and back, one leg at a time, and gathers the
 * states it saw and the problems it met. For each frame, eventsBefore takes what the game shows
 * and returns the scripted events to play before that frame. It first presses the leg's route,
 * then whatever waysHome names until the cover shows again, and goes on to the next leg. Places to
 * tap come from the intact layouts, read once in the constructor, while the view tells where the
 * buttons really are. It keeps its timers between calls, so it needs rising frame numbers and a
 * fresh view each time.
 */
#include "tests/desktop/ScreenWalk.h"

#include "engine/core/Node.h"
#include "engine/ui/KeyFocus.h"
#include "frontend/BaseUIScene.h"
#include "frontend/CoverScene.h"
#include "frontend/QZNLayer.h"
#include "frontend/ShopScene.h"
#include "hud/DialogLayout.h"
#include "hud/OverDialog.h"
#include "hud/PauseDialog.h"
#include "hud/ReviveDialog.h"
#include "tests/support/BakedLayout.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace testsupport {

namespace {

using Target = ScreenWalk::Target;
using desktop::ScriptedEvent;
using desktop::ScriptedKey;

// A screen, a panel and a dialog take nothing while they settle, each time they show.
constexpr std::uint64_t SETTLING_FRAMES = static_cast<std::uint64_t>(DialogLayout::SETTLING_SECONDS * 60) + 1;
// Frames to wait after a press before the next: long enough for a panel it opened to settle.
constexpr std::uint64_t PATIENCE = SETTLING_FRAMES;
// Focus keys spent reaching one button before the walk calls it out of reach.
constexpr int MOST_FOCUS_MOVES = 12;

// Ties a target of the walk to the tag its button carries in the view. A null layout keeps the
// button out of the constructor's lookup and out of the check for misplaced buttons.
struct KnownButton {
    Target target;
    const char* layout; // the layout that places it; null: the code places it
    int tag;
};

// HUD_PAUSE and DIE are left out on purpose of this table, as press deals with them before a tag
// is needed. Another target reached by keys needs a row here, because pressByKeys uses the row
// without checking for null.
constexpr KnownButton BUTTONS[] = {
    {Target::COVER_SHOP, CoverScene::LAYOUT_FILE, CoverScene::SHOP_TAG},
    {Target::COVER_STORY, CoverScene::LAYOUT_FILE, CoverScene::SMALL_START_TAG},
    {Target::SETTINGS, BaseUIScene::LAYOUT_FILE, BaseUIScene::SETTINGS_TAG},
    {Target::RANK, BaseUIScene::LAYOUT_FILE, BaseUIScene::RANK_TAG},
    {Target::HELP, BaseUIScene::LAYOUT_FILE, BaseUIScene::HELP_TAG},
    {Target::BACK, BaseUIScene::LAYOUT_FILE, BaseUIScene::BACK_TAG},
    {Target::SHOP_PLAY, ShopScene::LAYOUT_FILE, ShopScene::ENTER_GAME_TAG},
    {Target::INTRO_SKIP, nullptr, QZNLayer::SKIP_TAG},
    {Target::PAUSE_CONTINUE, PauseDialog::LAYOUT_FILE, PauseDialog::CONTINUE_TAG},
    {Target::PAUSE_HOME, PauseDialog::LAYOUT_FILE, PauseDialog::HOME_TAG},
    {Target::GIVE_UP, ReviveDialog::LAYOUT_FILE, ReviveDialog::GIVE_UP_TAG},
    {Target::OVER_HOME, OverDialog::LAYOUT_FILE, OverDialog::HOME_TAG},
    {Target::OVER_SHOP, OverDialog::LAYOUT_FILE, OverDialog::SHOP_TAG},
};

// Null for a target with no row in the table.
const KnownButton* buttonOf(Target target) {
    for (const KnownButton& button : BUTTONS) {
        if (button.target == target) {
            return &button;
        }
    }
    return nullptr;
}

ScriptedEvent tapAt(std::uint64_t frame, eng::Vec2 at) {
    ScriptedEvent event;
    event.frame = frame;
    event.kind = ScriptedEvent::Kind::TAP;
    event.position = at;
    return event;
}

ScriptedEvent keyStroke(std::uint64_t frame, ScriptedKey key) {
    ScriptedEvent event;
    event.frame = frame;
    event.kind = ScriptedEvent::Kind::KEY;
    event.key = key;
    return event;
}

eng::Vec2 centreOf(const eng::Rect& box) {
    return {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
}

float distance(eng::Vec2 a, eng::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Among the buttons with the tag, the one nearest where the intact layout puts it. Tags repeat: the cover's
// exit button and the settings strip's help are both 103, 560 units apart. A panel without its size moves
// its buttons by half of it, the shop's 700 x 400 the furthest, 403 units; one further off is another.
std::optional<eng::Rect> findButton(const FieldView& view, int tag, eng::Vec2 expected) {
    // Lies between the two distances above: a shop button moved by 403 units is still found, its
    // namesake 560 units away is not. Starting the search at this limit lets one comparison both
    // refuse what is too far and keep the nearest.
    constexpr float FURTHEST_MOVE = 450;
    std::optional<eng::Rect> found;
    float nearest = FURTHEST_MOVE;
    for (const FieldView::Button& button : view.buttons) {
        if (button.tag == tag && distance(centreOf(button.box), expected) < nearest) {
            nearest = distance(centreOf(button.box), expected);
            found = button.box;
        }
    }
    return found;
}

// Asks the engine directly, not the view, so the walk has to run in the game's own process. The
// centre is converted to world space to be comparable with the boxes in the view.
std::optional<eng::Vec2> focusedCentre() {
    const eng::Node* focused = eng::KeyFocus::focused();
    if (focused == nullptr) {
        return std::nullopt;
    }
    const eng::Size& size = focused->getContentSize();
    return focused->convertToWorldSpace({size.width / 2, size.height / 2});
}

} // namespace

// Each button with a layout gets an entry even when its widget is not found, so that the later
// lookups with at() do not throw.
ScreenWalk::ScreenWalk(const std::filesystem::path& intactAssets) {
    for (const KnownButton& button : BUTTONS) {
        if (button.layout != nullptr) {
            _places[button.target] =
                widgetCentre(intactAssets, button.layout, button.tag).value_or(eng::Vec2{});
        }
    }
    // The intro's skip button and the HUD's pause button are placed by their screens' code: 100 in from
    // the right at the bottom, and 10 in from the top-right corner.
    _places[Target::INTRO_SKIP] = {860, 60};
    const std::optional<eng::Size> pause = pictureSize(intactAssets, "gameIcon/5_03.png");
    // The centre is half the picture and a margin of 10 in from the right and top edges of a 960 x
    // 540 screen. A 60 x 60 picture gives 920, 500; the fallback, 930, 510, is what a 40 x 40 one
    // would give.
    _places[Target::HUD_PAUSE] =
        pause ? eng::Vec2{960 - pause->width / 2 - 10, 540 - pause->height / 2 - 10} : eng::Vec2{930, 510};
}

// A route is pressed in order and starts on the cover. The last field is the way tried first out
// of the pause dialog: going home ends the run there, while continuing leads on to the hero's
// death and the dialogs after it. The list is built once and its order is the order of the walk.
const std::vector<ScreenWalk::Leg>& ScreenWalk::legs() {
    static const std::vector<Leg> all = {
        {"the shop, by taps", Input::TAPS, {Target::COVER_SHOP}, Target::PAUSE_HOME},
        {"the rank list, by taps", Input::TAPS, {Target::SETTINGS, Target::RANK}, Target::PAUSE_HOME},
        {"help, by taps", Input::TAPS, {Target::SETTINGS, Target::HELP}, Target::PAUSE_HOME},
        {"the loading screen and a run, by taps",
         Input::TAPS,
         {Target::COVER_SHOP, Target::SHOP_PLAY},
         Target::PAUSE_HOME},
        {"the intro and a run, by taps", Input::TAPS, {Target::COVER_STORY}, Target::PAUSE_CONTINUE},
        {"the shop, by keys", Input::KEYS, {Target::COVER_SHOP}, Target::PAUSE_HOME},
        {"the rank list, by keys", Input::KEYS, {Target::SETTINGS, Target::RANK}, Target::PAUSE_HOME},
        {"help, by keys", Input::KEYS, {Target::SETTINGS, Target::HELP}, Target::PAUSE_HOME},
        {"the intro and a run, by keys", Input::KEYS, {Target::COVER_STORY}, Target::PAUSE_CONTINUE},
    };
    return all;
}

// Also true after a leg was held too long, since eventsBefore then moves the index past the last
// leg.
bool ScreenWalk::isDone() const { return _leg >= legs().size(); }

std::string ScreenWalk::stateOf(const FieldView& view) {
    const std::string scene = sceneKindName(view.scene);
    if (view.scene != SceneKind::RUN) {
        return scene;
    }
    // An open dialog is named before the hero's condition is looked at, so a pause over a dying
    // hero reads "run pause". A change in this text is what restarts the settling wait in
    // eventsBefore.
    switch (view.dialog) {
    case ShownDialog::PAUSE:
        return "run pause";
    case ShownDialog::REVIVE:
        return "run revive";
    case ShownDialog::OVER:
        return "run over";
    case ShownDialog::NONE:
        break;
    }
    if (!view.inPlay) {
        return "run frozen";
    }
    return view.hero.isDying ? "run dying" : "run";
}

// Ways to leave what is showing, in the order to try them. An empty list means there is nothing to
// press and the walk waits for the screen to change by itself.
std::vector<Target> ScreenWalk::waysHome(const FieldView& view) const {
    switch (view.scene) {
    case SceneKind::SHOP:
        return {Target::BACK, Target::SHOP_PLAY};
    case SceneKind::HELP:
    case SceneKind::RANK:
        return {Target::BACK};
    case SceneKind::INTRO:
        return {Target::INTRO_SKIP};
    case SceneKind::RUN:
        break;
    default:
        return {};
    }
    switch (view.dialog) {
    case ShownDialog::PAUSE: {
        // The other button follows as a second try, in case the leg's own one does not work.
        const Target first = legs()[_leg].leavesPauseBy;
        return {first, first == Target::PAUSE_HOME ? Target::PAUSE_CONTINUE : Target::PAUSE_HOME};
    }
    case ShownDialog::REVIVE:
        return {Target::GIVE_UP};
    case ShownDialog::OVER:
        return {Target::OVER_HOME, Target::OVER_SHOP};
    case ShownDialog::NONE:
        break;
    }
    if (!view.inPlay || view.hero.isDying) {
        return {};
    }
    // A run is paused once before the hero is made to die. On a leg that leaves the pause by
    // continuing, the run therefore goes pause, continue, die.
    return {_pausedThisRun ? Target::DIE : Target::HUD_PAUSE};
}

// Returns true when the press is over, whether it was sent or given up, and false when a key only
// moved the focus and the same target must be asked for again on the next frame.
bool ScreenWalk::press(Target target, std::uint64_t frame, const FieldView& view,
                       std::vector<ScriptedEvent>& events) {
    if (target == Target::DIE) {
        events.push_back(keyStroke(frame, ScriptedKey::DIE));
        return true;
    }
    if (legs()[_leg].input == Input::TAPS) {
        // Taps go where the intact layout puts the button, not where the view shows it, as a
        // player who knows the screen would tap. A button that has moved away is noted first.
        const eng::Vec2 at = _places.at(target);
        noteIfMisplaced(target, at, view);
        events.push_back(tapAt(frame, at));
        return true;
    }
    if (target == Target::HUD_PAUSE) {
        events.push_back(keyStroke(frame, ScriptedKey::PAUSE));
        return true;
    }
    return pressByKeys(target, frame, view, events);
}

// Sends at most one key a call and reads the focus anew each time. Unlike a tap, it aims at the
// button's place in the view, so a button that has moved can still be reached.
bool ScreenWalk::pressByKeys(Target target, std::uint64_t frame, const FieldView& view,
                             std::vector<ScriptedEvent>& events) {
    const std::optional<eng::Rect> button = findButton(view, buttonOf(target)->tag, _places.at(target));
    if (!button || _focusMoves >= MOST_FOCUS_MOVES) {
        return true; // out of reach: the press is over without one
    }
    const std::optional<eng::Vec2> focused = focusedCentre();
    const eng::Vec2 wanted = centreOf(*button);
    // Less than one unit apart counts as the same centre, which leaves room for rounding in the
    // conversion to world space.
    if (focused && distance(*focused, wanted) < 1) {
        events.push_back(keyStroke(frame, ScriptedKey::ENTER));
        return true;
    }
    ++_focusMoves;
    // The first key only shows the focus; after that each goes the wanted button's way.
    const eng::Vec2 way = focused ? eng::Vec2{wanted.x - focused->x, wanted.y - focused->y} : eng::Vec2{1, 0};
    // The longer axis decides, and a tie goes sideways: 300 to the left and 40 up gives LEFT, 10
    // right and 80 down gives DOWN. With no focus yet the way is 1, 0, which gives RIGHT.
    const ScriptedKey key = std::abs(way.x) >= std::abs(way.y)
                                ? (way.x > 0 ? ScriptedKey::RIGHT : ScriptedKey::LEFT)
                                : (way.y > 0 ? ScriptedKey::UP : ScriptedKey::DOWN);
    events.push_back(keyStroke(frame, key));
    return false;
}

void ScreenWalk::noteIfMisplaced(Target target, eng::Vec2 at, const FieldView& view) {
    const KnownButton* button = buttonOf(target);
    if (button == nullptr || button->layout == nullptr) {
        return; // placed by its screen's code, not where a layout says
    }
    const std::optional<eng::Rect> shown = findButton(view, button->tag, at);
    const bool under = shown && shown->size.width > 0 && shown->size.height > 0 && shown->containsPoint(at);
    // Only a button that shows without covering its place is a problem, and one with an empty box
    // covers nothing. A button the view lacks, or has too far off for findButton, adds none here.
    if (shown && !under) {
        const std::string problem = std::string(legs()[_leg].name) + ": " + button->layout + "'s button " +
                                    std::to_string(button->tag) + " shows away from its place";
        // Repeated tries within a leg produce the same text, which is kept once; the leg's name in
        // it lets another leg report the same button.
        if (std::find(_problems.begin(), _problems.end(), problem) == _problems.end()) {
            _problems.push_back(problem);
        }
    }
}

void ScreenWalk::startLeg(std::uint64_t frame) {
    _legStart = frame;
    _routeStep = 0;
    _attempts = 0;
    _pausedThisRun = false;
}

std::vector<ScriptedEvent> ScreenWalk::eventsBefore(std::uint64_t frame, const FieldView& view) {
    std::vector<ScriptedEvent> events;
    if (isDone()) {
        return events;
    }
    const std::string state = stateOf(view);
    _seen.insert(state);
    // A new state gets its settling time and a fresh count of tries. A panel opening within a
    // scene does not change the state, so the wait set after each press covers that case.
    if (state != _state) {
        _state = state;
        _readyAt = frame + SETTLING_FRAMES;
        _attempts = 0;
        _focusMoves = 0;
    }
    if (view.scene != SceneKind::RUN) {
        _pausedThisRun = false;
    }
    // Zero stands for no leg begun yet, so the first call starts the first one.
    if (_legStart == 0) {
        startLeg(frame);
    }
    const Leg& leg = legs()[_leg];
    // Ends the whole walk, not just this leg, because the next route starts from the cover and the
    // game is not there. The test comes before the settling wait, so frames spent waiting count
    // too.
    if (frame - _legStart > LEG_FRAMES) {
        _problems.push_back(std::string(leg.name) + ": held on " + state);
        _leg = legs().size();
        return events;
    }
    if (frame < _readyAt) {
        return events;
    }
    // A finished press moves the route on, even if the button was out of reach, and then waits for
    // what it opened to settle. An unfinished one comes back on the next frame with its count of
    // focus moves kept.
    if (_routeStep < leg.route.size()) {
        const bool pressed = press(leg.route[_routeStep], frame, view, events);
        _routeStep += pressed ? 1 : 0;
        _focusMoves = pressed ? 0 : _focusMoves;
        _readyAt = frame + (pressed ? PATIENCE : 1);
        return events;
    }
    // With the route behind it, the cover means the leg has come home. The wait after the last
    // press gives the scene time to change before this is asked.
    if (view.scene == SceneKind::COVER) {
        ++_leg;
        startLeg(frame);
        return events;
    }
    const std::vector<Target> ways = waysHome(view);
    if (ways.empty()) {
        return events;
    }
    // Takes the ways in turn while the state stays the same: in the shop, back, then play, then
    // back again.
    const Target way = ways[_attempts % ways.size()];
    const bool pressed = press(way, frame, view, events);
    if (pressed) {
        ++_attempts;
        _focusMoves = 0;
        // Set by the press itself, not by the dialog showing, so if no dialog opens the next try
        // is the die key.
        _pausedThisRun = _pausedThisRun || way == Target::HUD_PAUSE;
    }
    _readyAt = frame + (pressed ? PATIENCE : 1);
    return events;
}

} // namespace testsupport
