/*
 * Reads, fits and writes the window's lines of a settings file shared with other readers. Loading
 * parses the text over the default placement, then fits the result to the displays SDL lists now.
 * Saving reads the file again, drops the old window lines, appends the new ones and replaces the
 * file in one go. The parsing, formatting and fitting work only on their arguments; the data
 * folder and SDL's displays are touched by the load and save paths.
 */
#include "desktop/WindowPlacement.h"

#include "desktop/ParseNumber.h"
#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"
#include "engine/services/AtomicFile.h"

#include <algorithm>
#include <filesystem>
#include <SDL.h>
#include <sstream>

namespace desktop {

namespace {

constexpr WindowPlacement DEFAULT_PLACEMENT{};
// The window's lines are those whose name begins so; the rest of the file is other readers'.
constexpr std::string_view WINDOW_PREFIX = "window.";
// withWindowPlacement() finds the old header by this exact text, so after a change of wording the
// former line would stay in existing files as a foreign one.
constexpr std::string_view HEADER = "# The game's window as it was left, put back at the next start.";
// A hand-written settings file of a few lines is far below this.
constexpr std::size_t MAX_FILE_BYTES = 64 * 1024;

// The carriage return counts as blank, so a file with CRLF line ends parses the same.
std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Applies one "key=value" line; false when the line means nothing.
bool applyLine(std::string_view key, std::string_view value, WindowPlacement& placement) {
    // The number is parsed before the key is looked at, and a field is set only once its value
    // passes, so a refused line leaves the placement as it was. When a key comes twice, the later
    // valid line wins.
    int number = 0;
    if (!parseNumber(value, number)) {
        return false;
    }
    if (key == "window.width" && number > 0) {
        placement.width = number;
    } else if (key == "window.height" && number > 0) {
        placement.height = number;
    } else if (key == "window.x") {
        placement.x = number;
    } else if (key == "window.y") {
        placement.y = number;
    } else if (key == "window.fullscreen" && (number == 0 || number == 1)) {
        placement.fullScreen = number == 1;
    } else {
        return false;
    }
    return true;
}

// Calls `visit` with each line of `text`, trimmed, and its number.
template <class Visit> void forEachLine(std::string_view text, Visit visit) {
    // Lines count from 1. The visitor gets the line as it stands, blanks included, which lets
    // withWindowPlacement() copy foreign lines unchanged.
    std::size_t lineNumber = 0;
    for (std::size_t at = 0; at < text.size();) {
        // The last line may lack its newline: find() then gives npos, min() turns that into the
        // text's size, and the next `at` lies past the end. A closing newline yields no extra
        // empty line.
        const std::size_t end = std::min(text.find('\n', at), text.size());
        visit(text.substr(at, end - at), ++lineNumber);
        at = end + 1;
    }
}

bool isWindowLine(std::string_view line) { return trimmed(line).starts_with(WINDOW_PREFIX); }

// Edges that only touch do not overlap: on a display from 0 to 1920, a window 1280 wide shows at x
// = -1279 but not at x = -1280.
bool overlaps(const WindowBounds& display, int x, int y, int width, int height) {
    return x < display.x + display.width && display.x < x + width && y < display.y + display.height &&
           display.y < y + height;
}

std::vector<WindowBounds> currentDisplays() {
    std::vector<WindowBounds> displays;
    for (int index = 0; index < SDL_GetNumVideoDisplays(); ++index) {
        SDL_Rect bounds;
        // A display whose bounds SDL cannot give is left out, so nothing is fitted to it.
        if (SDL_GetDisplayBounds(index, &bounds) == 0) {
            displays.push_back({bounds.x, bounds.y, bounds.w, bounds.h});
        }
    }
    return displays;
}

std::string settingsPath(const std::string& dataFolder) {
    return (std::filesystem::path(dataFolder) / WINDOW_SETTINGS_FILE).string();
}

} // namespace

WindowPlacement parseWindowPlacement(std::string_view text, const std::string& fileName) {
    WindowPlacement placement;
    forEachLine(text, [&](std::string_view rawLine, std::size_t lineNumber) {
        const std::string_view line = trimmed(rawLine);
        if (!isWindowLine(line)) {
            return;
        }
        const std::size_t equals = line.find('=');
        // The first '=' splits the line. Without one the test ends here, before substr() is asked
        // for a value.
        if (equals == std::string_view::npos ||
            !applyLine(trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 1)), placement)) {
            eng::logWarning("%s:%zu: '%.*s' is not a window setting; skipped", fileName.c_str(), lineNumber,
                            static_cast<int>(line.size()), line.data());
        }
    });
    // Half a place is no place: with only x or only y given, both are dropped and the window is
    // centred.
    if (placement.x.has_value() != placement.y.has_value()) {
        placement.x.reset();
        placement.y.reset();
    }
    return placement;
}

std::string formatWindowPlacement(const WindowPlacement& placement) {
    std::ostringstream text;
    text << HEADER << "\n";
    // Without a place its lines are left out, and reading the text back gives an empty x and y
    // again.
    if (placement.x && placement.y) {
        text << "window.x=" << *placement.x << "\nwindow.y=" << *placement.y << "\n";
    }
    text << "window.width=" << placement.width << "\nwindow.height=" << placement.height
         << "\nwindow.fullscreen=" << (placement.fullScreen ? 1 : 0) << "\n";
    return text.str();
}

std::string withWindowPlacement(std::string_view existing, const WindowPlacement& placement) {
    std::string text;
    forEachLine(existing, [&](std::string_view line, std::size_t) {
        // The old header goes too, or each save would add another copy.
        if (!isWindowLine(line) && trimmed(line) != HEADER) {
            text.append(line).append("\n");
        }
    });
    return text + formatWindowPlacement(placement);
}

WindowPlacement fitToDisplays(WindowPlacement placement, const std::vector<WindowBounds>& displays) {
    // Width and height must fit the same display: 1500x1000 fits neither 1920x900 nor 1200x1600.
    // With no displays listed nothing fits, and the default size is used.
    const bool sizeFits = std::any_of(displays.begin(), displays.end(), [&](const WindowBounds& display) {
        return placement.width <= display.width && placement.height <= display.height;
    });
    if (!sizeFits) {
        placement.width = DEFAULT_PLACEMENT.width;
        placement.height = DEFAULT_PLACEMENT.height;
    }
    const bool placeShows =
        placement.x && placement.y &&
        std::any_of(displays.begin(), displays.end(), [&](const WindowBounds& d) {
            return overlaps(d, *placement.x, *placement.y, placement.width, placement.height);
        });
    // A place goes with its size, so it is dropped when the size fell back, even if it would still
    // show.
    if (!sizeFits || !placeShows) {
        placement.x.reset();
        placement.y.reset();
    }
    return placement;
}

WindowPlacement loadWindowPlacement(const std::string& dataFolder) {
    if (dataFolder.empty()) {
        return DEFAULT_PLACEMENT;
    }
    const std::string path = settingsPath(dataFolder);
    const eng::RegularFileRead file = eng::readRegularFile(path, MAX_FILE_BYTES);
    if (file.outcome != eng::RegularFileRead::Outcome::READ) {
        return DEFAULT_PLACEMENT;
    }
    return fitToDisplays(parseWindowPlacement(file.bytes, path), currentDisplays());
}

bool saveWindowPlacement(const std::string& dataFolder, const WindowPlacement& placement) {
    if (dataFolder.empty()) {
        return false;
    }
    const std::string path = settingsPath(dataFolder);
    const eng::RegularFileRead file = eng::readRegularFile(path, MAX_FILE_BYTES);
    using Outcome = eng::RegularFileRead::Outcome;
    // A missing file is no failure: the first save creates it.
    if (file.outcome != Outcome::READ && file.outcome != Outcome::MISSING) {
        // Writing over what cannot be read would lose the lines that are not the window's.
        eng::logWarning("desktop: the window's place is not remembered: %s %s", path.c_str(),
                        file.why.c_str());
        return false;
    }
    std::string why;
    if (!eng::replaceFileAtomically(path, withWindowPlacement(file.bytes, placement), why)) {
        eng::logWarning("desktop: the window's place is not remembered: %s: %s", path.c_str(), why.c_str());
        return false;
    }
    return true;
}

} // namespace desktop
