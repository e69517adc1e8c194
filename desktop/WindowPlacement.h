#pragma once
// The window as the player left it, put back at the next start: its place, its size and whether it filled
// the screen, kept in the data folder's "settings.conf" (one "key=value" a line) as the "window." lines.
// The file is shared: the game's own settings (the scrambling key of the saved counts) stand in it too, so
// the window reads only its own lines and rewrites the file with every other line kept as it was. A
// missing file gives the default window; a window line that cannot be read is logged and skipped. The
// displays may have changed since: a size that no longer fits any display falls back to the default size,
// and a place off every display to the middle of the first.

#include "desktop/FullScreenSwitch.h"
#include "desktop/RunnerOptions.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

struct WindowPlacement {
    // The windowed size, and its place when one is remembered (else the window is centred).
    int width = 1280;
    int height = 720;
    std::optional<int> x;
    std::optional<int> y;
    bool fullScreen = false;
    bool operator==(const WindowPlacement&) const = default;
};

inline constexpr const char* WINDOW_SETTINGS_FILE = "settings.conf";

// `fileName` only names the file in log lines. Lines that are not the window's are left to their readers.
WindowPlacement parseWindowPlacement(std::string_view text, const std::string& fileName);
std::string formatWindowPlacement(const WindowPlacement& placement);
// The settings file `existing` with its window lines replaced by `placement`'s: every other line stays,
// in its order, and the window's lines come after them.
std::string withWindowPlacement(std::string_view existing, const WindowPlacement& placement);
// The placement made to fit `displays` (their bounds, in desktop pixels).
WindowPlacement fitToDisplays(WindowPlacement placement, const std::vector<WindowBounds>& displays);

// The placement remembered in `dataFolder`, fitted to the displays there are now; the default without one.
WindowPlacement loadWindowPlacement(const std::string& dataFolder);
// False, with one log line, when the file cannot be written, or cannot be read first (so its other lines
// would be lost).
bool saveWindowPlacement(const std::string& dataFolder, const WindowPlacement& placement);

} // namespace desktop
