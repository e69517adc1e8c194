#pragma once
// A player's walk over the screens that checks each of them gives the way back to the cover: from the
// cover to a screen by its buttons, then home by whatever that screen offers, first by taps alone (aimed
// where the intact layouts put the buttons, as a player who knows the game aims), then by keys alone (the
// focus keys and the pause key). It answers what the screen shows after each frame (testing/FieldView.h), so
// the one walk goes on whatever a missing file does to a screen: a screen that offers nothing waits, and
// one that holds the player longer than any screen's own end (the intro's) strands the walk there, which
// it reports.
//
// In a run the walk pauses once, leaves the pause dialog by the way the leg names, and then lets her die
// (the `die` key: the run's own end, without waiting for a monster); the revive dialog is given up and the
// result dialog goes home.

#include "testing/FieldView.h"
#include "desktop/InputScript.h"
#include "engine/core/Geometry.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace testsupport {

class ScreenWalk {
public:
    // The buttons the walk presses.
    enum class Target {
        COVER_SHOP,
        COVER_STORY,
        SETTINGS,
        RANK,
        HELP,
        BACK,
        SHOP_PLAY,
        INTRO_SKIP,
        HUD_PAUSE, // by keys: the pause key
        PAUSE_CONTINUE,
        PAUSE_HOME,
        GIVE_UP,
        OVER_HOME,
        OVER_SHOP,
        DIE, // no button: the run's end
    };
    enum class Input { TAPS, KEYS };

    // Aims its taps where the layouts and pictures under `intactAssets` put the buttons.
    explicit ScreenWalk(const std::filesystem::path& intactAssets);

    // The events to deliver before `frame`, given what the screen showed after the frame before it.
    std::vector<desktop::ScriptedEvent> eventsBefore(std::uint64_t frame, const FieldView& view);
    bool isDone() const;
    // One line for the leg that did not reach the cover in time, naming where it was held (the walk stops
    // there), and one for each button a tap found away from the place its layout gives it.
    const std::vector<std::string>& problems() const { return _problems; }
    // Every screen the walk saw, by name ("shop", "run pause", ...).
    const std::set<std::string>& seen() const { return _seen; }

    // Frames a leg may take from the cover back to it: more than the intro plays when it cannot be skipped.
    static constexpr std::uint64_t LEG_FRAMES = 3000;

private:
    struct Leg {
        const char* name;
        Input input;
        std::vector<Target> route;
        Target leavesPauseBy;
    };
    static const std::vector<Leg>& legs();

    // What the screen shows, as the walk tells states apart.
    static std::string stateOf(const FieldView& view);
    // The ways home from the state on show, in the order tried.
    std::vector<Target> waysHome(const FieldView& view) const;
    // Works one frame on pressing `target`; true once the press is over (made, or found impossible).
    bool press(Target target, std::uint64_t frame, const FieldView& view,
               std::vector<desktop::ScriptedEvent>& events);
    bool pressByKeys(Target target, std::uint64_t frame, const FieldView& view,
                     std::vector<desktop::ScriptedEvent>& events);
    void noteIfMisplaced(Target target, eng::Vec2 at, const FieldView& view);
    void startLeg(std::uint64_t frame);

    std::map<Target, eng::Vec2> _places;
    std::size_t _leg = 0;
    std::uint64_t _legStart = 0;
    std::size_t _routeStep = 0;
    // The state on show, since when, and the next frame the walk acts on it.
    std::string _state;
    std::uint64_t _readyAt = 0;
    // Ways home tried on this state; focus keys spent on the press under way.
    std::size_t _attempts = 0;
    int _focusMoves = 0;
    bool _pausedThisRun = false;
    std::vector<std::string> _problems;
    std::set<std::string> _seen;
};

} // namespace testsupport
