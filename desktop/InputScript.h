#pragma once
// Scripted input for headless runs: one event a line, delivered before the frame it names is run.
//   FRAME tap X Y                          a tap (touch began and ended) at X, Y in design units
//   FRAME key jump|callbook|back|help      a pad key (97, 99), the back key, or the pad-help call
//   FRAME key left|right|up|down|enter     the focus keys (desktop/FocusKeys.h)
//   FRAME key pause|mute                   P (pause and resume), M (sound on and off)
//   FRAME key fullscreen|screenshot        F11, F12 (a window only)
//   FRAME key die                          headless only: the heroine's fatal hurt, a testing aid
//   FRAME window focus-lost|minimise|restore    what the window's system does to it
//   FRAME window resize W H                the window (or the headless surface) becomes W x H pixels
// Frames count from 1. Empty lines and lines starting with '#' are skipped; a line that is none of these
// logs one line naming the file and the line, and is skipped.

#include "desktop/PlayerControls.h"
#include "desktop/UsageEntry.h"
#include "engine/core/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

enum class ScriptedKey {
    JUMP,
    CALL_BOOK,
    BACK,
    ESCAPE,
    HELP,
    LEFT,
    RIGHT,
    UP,
    DOWN,
    ENTER,
    PAUSE,
    MUTE,
    FULL_SCREEN,
    SCREENSHOT,
    DIE
};

enum class WindowChange { FOCUS_LOST, MINIMISE, RESTORE, RESIZE };

struct ScriptedEvent {
    enum class Kind { TAP, KEY, WINDOW };

    std::uint64_t frame = 0;
    Kind kind = Kind::TAP;
    // For a tap.
    eng::Vec2 position;
    // For a key.
    ScriptedKey key = ScriptedKey::JUMP;
    // For a change of the window; a resize gives its new size in pixels.
    WindowChange change = WindowChange::FOCUS_LOST;
    int width = 0;
    int height = 0;
};

// The script's events in frame order (events of one frame keep the file's order). `fileName` only names
// the script in log lines.
std::vector<ScriptedEvent> parseInputScript(std::string_view text, const std::string& fileName);
// The event as a script's line (without the newline), which parses back to the same event: taps keep their
// coordinates to the last bit.
std::string describeScriptedEvent(const ScriptedEvent& event);
// What the key does, as the window's key or the pad's button for it does it; none for `die`, a testing aid
// only the embedding's testing entry point gives.
std::optional<PlayerAction> scriptedKeyAction(ScriptedKey key);
// Every line a script may have, for --help: from the tables the parser reads them with.
UsageEntries inputScriptUsage();
// Reads and parses the file; nothing, with one log line, when it cannot be read.
std::optional<std::vector<ScriptedEvent>> loadInputScript(const std::string& path);

// Hands one event to the game the way an embedder would: a tap through the touch calls, at the surface
// pixels that show that point of the running screen (designToSurfacePixels), keys through the host's entry
// points, the back key, the focus keys and the player's keys as the window's keys do, changes of the
// window as the window's own events do (desktop/WindowChanges.h), and `die` through the testing library's
// entry point (tavoline_testing_hero_dies). A headless run has no full screen and takes no screenshot by
// key: those keys are logged and skipped.
void deliverScriptedEvent(const ScriptedEvent& event);

} // namespace desktop
