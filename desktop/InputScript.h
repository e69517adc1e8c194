#pragma once
// Scripted input for headless runs: one event a line, delivered before the frame it names is run.
//   FRAME tap X Y                          a tap (touch began and ended) at X, Y in design units
//   FRAME key jump|callbook|back|help      a pad key (97, 99), the back key, or the pad-help call
//   FRAME key left|right|up|down|enter     the focus keys (desktop/FocusKeys.h)
//   FRAME key die                          headless only: the heroine's fatal hurt, a testing aid
// Frames count from 1. Empty lines and lines starting with '#' are skipped; a line that is none of these
// logs one line naming the file and the line, and is skipped.

#include "engine/core/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

enum class ScriptedKey { JUMP, CALL_BOOK, BACK, HELP, LEFT, RIGHT, UP, DOWN, ENTER, DIE };

struct ScriptedEvent {
    enum class Kind { TAP, KEY };

    std::uint64_t frame = 0;
    Kind kind = Kind::TAP;
    // For a tap.
    eng::Vec2 position;
    // For a key.
    ScriptedKey key = ScriptedKey::JUMP;
};

// The script's events in frame order (events of one frame keep the file's order). `fileName` only names
// the script in log lines.
std::vector<ScriptedEvent> parseInputScript(std::string_view text, const std::string& fileName);
// The event as a script's line (without the newline), which parses back to the same event: taps keep their
// coordinates to the last bit.
std::string describeScriptedEvent(const ScriptedEvent& event);
// Reads and parses the file; nothing, with one log line, when it cannot be read.
std::optional<std::vector<ScriptedEvent>> loadInputScript(const std::string& path);

// Hands one event to the game the way an embedder would: a tap through the touch calls, in window pixels
// of a surface `surfaceHeight` pixels high, keys through the host's entry points, the back key and the
// focus keys as the window's keys do, and `die` through the embedding's testing entry point
// (tavoline_testing_hero_dies).
void deliverScriptedEvent(const ScriptedEvent& event, float surfaceHeight);
// Where a tap at `design` (design units, origin bottom left) lands on a surface `surfaceHeight` pixels
// high (window pixels, origin top left).
eng::Vec2 designToSurface(eng::Vec2 design, float surfaceHeight);

} // namespace desktop
