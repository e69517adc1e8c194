/*
 * Turns script text into frame-ordered events, writes events back as lines, and plays them into
 * the game. Loading hands the whole file to the parser, which splits each line into words, looks
 * names up in two constant tables and drops a bad line with a warning. Writing and the usage text
 * read the same tables, so a new row reaches all three. Delivery keeps no state: the caller hands
 * over the events due before a frame, one at a time and in order.
 */
#include "desktop/InputScript.h"

#include "app/EmbeddingOptions.h"
#include "desktop/GameActions.h"
#include "desktop/ParseNumber.h"
#include "desktop/WindowChanges.h"
#include "engine/core/FloatFromChars.h"
#include "engine/core/Log.h"
#include "platform/Embedding.h"
#include "testing/TestingEntryPoints.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace desktop {

namespace {

// A scripted tap's finger; it always ends before the next event, so one id serves them all.
constexpr int SCRIPTED_TOUCH_ID = 1;

struct KeyName {
    std::string_view name;
    ScriptedKey key;
    // What the key does as a window's key or a pad's button does it; none for the testing aid.
    std::optional<PlayerAction> action;
    std::string_view meaning;
};

// Each ScriptedKey needs a row here, since entryOf finds it by searching. Row order counts for the
// usage text: an empty meaning puts the name on the line of the row above, so right, up, down and
// enter must stay directly after left.
constexpr KeyName KEY_NAMES[] = {
    {"jump", ScriptedKey::JUMP, PlayerAction::JUMP, "the pad's jump key (97)"},
    {"callbook", ScriptedKey::CALL_BOOK, PlayerAction::CALL_BOOK, "the pad's call-book key (99)"},
    {"back", ScriptedKey::BACK, PlayerAction::BACK, "the back key (Backspace in a window)"},
    {"escape", ScriptedKey::ESCAPE, PlayerAction::LEAVE_FULL_SCREEN_OR_BACK,
     "Escape: in full screen, back to the window; otherwise the back key"},
    {"help", ScriptedKey::HELP, PlayerAction::HELP, "the host's pad-help call"},
    {"left", ScriptedKey::LEFT, PlayerAction::FOCUS_LEFT,
     "the focus keys over a screen's or a dialog's buttons; where none takes them (a run in play), up and "
     "enter are the jump key"},
    {"right", ScriptedKey::RIGHT, PlayerAction::FOCUS_RIGHT, ""},
    {"up", ScriptedKey::UP, PlayerAction::FOCUS_UP, ""},
    {"down", ScriptedKey::DOWN, PlayerAction::FOCUS_DOWN, ""},
    {"enter", ScriptedKey::ENTER, PlayerAction::PRESS, ""},
    {"pause", ScriptedKey::PAUSE, PlayerAction::PAUSE, "P: pause a run in play, resume a paused one"},
    {"mute", ScriptedKey::MUTE, PlayerAction::SOUND, "M: sound off and on"},
    {"fullscreen", ScriptedKey::FULL_SCREEN, PlayerAction::FULL_SCREEN,
     "F11: full screen and back (a window only)"},
    {"screenshot", ScriptedKey::SCREENSHOT, PlayerAction::SCREENSHOT,
     "F12: a screenshot into the data folder (a window only)"},
    {"die", ScriptedKey::DIE, std::nullopt, "the heroine's fatal hurt, a testing aid (headless only)"},
};

struct ChangeName {
    std::string_view name;
    WindowChange change;
    std::string_view meaning;
};

// Resize has no row because it carries two numbers; parsing, writing and the usage text each
// handle it apart from this table.
constexpr ChangeName WINDOW_CHANGES[] = {
    {"focus-lost", WindowChange::FOCUS_LOST, "the window loses the focus: a run in play pauses"},
    {"minimise", WindowChange::MINIMISE,
     "the window is minimised: a run in play pauses, the frame loop stops"},
    {"restore", WindowChange::RESTORE, "the window comes back: the frame loop goes on"},
};

const KeyName& entryOf(ScriptedKey key) {
    for (const KeyName& name : KEY_NAMES) {
        if (name.key == key) {
            return name;
        }
    }
    // Reached only when a key has no row. With asserts compiled out the first row, jump, stands
    // in, so the caller still gets a valid reference.
    assert(false && "every scripted key has its name");
    return KEY_NAMES[0];
}

std::string_view nameOf(ScriptedKey key) { return entryOf(key).name; }

// The key names in the table's order, for the line that says what a key line may name.
std::string keyNameList() {
    std::string names;
    for (const KeyName& name : KEY_NAMES) {
        names += (names.empty() ? "" : ", ") + std::string(name.name);
    }
    return names;
}

// Cuts a line at runs of spaces, tabs and carriage returns: "12  tap 480 270\r" gives 12, tap, 480
// and 270. The words are views, so they last only as long as the line's text.
std::vector<std::string_view> splitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(" \t\r", at);
        if (start == std::string_view::npos) {
            break;
        }
        // A word that runs to the end of the line finds no blank and gets npos; the minimum brings
        // that back to the line's length.
        const std::size_t end = std::min(line.find_first_of(" \t\r", start), line.size());
        words.push_back(line.substr(start, end - start));
        at = end;
    }
    return words;
}

// The event comes in by value with its frame already set. The word count is checked before
// words[2] is read, and also refuses extra words.
std::optional<ScriptedEvent> parseWindowChange(const std::vector<std::string_view>& words,
                                               ScriptedEvent event, std::string& why) {
    event.kind = ScriptedEvent::Kind::WINDOW;
    if (words.size() == 3) {
        for (const ChangeName& name : WINDOW_CHANGES) {
            if (words[2] == name.name) {
                event.change = name.change;
                return event;
            }
        }
    }
    // Both sizes must be whole numbers above zero, so "resize 640 0" and "resize 640px 480" are
    // refused. A width stored before a later check fails is lost with the local copy.
    if (words.size() == 5 && words[2] == "resize" && parseNumber(words[3], event.width) &&
        parseNumber(words[4], event.height) && event.width > 0 && event.height > 0) {
        event.change = WindowChange::RESIZE;
        return event;
    }
    why = "a window change is focus-lost, minimise, restore, or resize W H with W and H in pixels";
    return std::nullopt;
}

// The event of one line, or what is wrong with it.
std::optional<ScriptedEvent> parseLine(const std::vector<std::string_view>& words, std::string& why) {
    ScriptedEvent event;
    // The frame is unsigned, so "-1" does not parse; 0 is refused because frames count from 1.
    // Past this check words[1] exists, which the branches below rely on.
    if (words.size() < 2 || !parseNumber(words[0], event.frame) || event.frame == 0) {
        why = "expected 'FRAME tap X Y' or 'FRAME key NAME' with FRAME from 1";
        return std::nullopt;
    }
    if (words[1] == "tap") {
        event.kind = ScriptedEvent::Kind::TAP;
        if (words.size() != 4 || !parseNumber(words[2], event.position.x) ||
            !parseNumber(words[3], event.position.y)) {
            why = "a tap needs two numbers, X and Y in design units";
            return std::nullopt;
        }
        return event;
    }
    if (words[1] == "key") {
        event.kind = ScriptedEvent::Kind::KEY;
        if (words.size() == 3) {
            for (const KeyName& name : KEY_NAMES) {
                if (words[2] == name.name) {
                    event.key = name.key;
                    return event;
                }
            }
        }
        why = "a key is one of " + keyNameList();
        return std::nullopt;
    }
    if (words[1] == "window") {
        return parseWindowChange(words, event, why);
    }
    why = "unknown event '" + std::string(words[1]) + "' (tap, key or window)";
    return std::nullopt;
}

// Exact equality is wanted, not closeness: the text must give back the very same float, and the
// parse must use up all of it. NaN equals nothing, so it never passes.
bool readsBackAs(const char* text, int length, float value) {
    float read = 0.0F;
    const std::from_chars_result parsed = eng::floatFromChars(text, text + length, read);
    return parsed.ec == std::errc() && parsed.ptr == text + length && read == value;
}

// The shortest plain decimal that reads back as the same float; a tap's position has a few digits at
// most. Not every standard library formats floats with std::to_chars (the browser build's does not).
std::string shortestText(float value) {
    char text[64];
    // Tries the fewest decimals first: 480.25 prints as 480, then 480.2, then 480.25, the first to
    // read back equal. snprintf returns the length the full text needs, so the size test refuses
    // one that was cut off.
    for (int decimals = 0; decimals <= 9; ++decimals) {
        const int length = std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
        if (length > 0 && length < static_cast<int>(sizeof text) && readsBackAs(text, length, value)) {
            return std::string(text, static_cast<std::size_t>(length));
        }
    }
    // For values that nine decimals cannot hold, such as 1e-12, which prints as zero each time.
    // Nine significant digits tell any float from its neighbours; a failed print's negative length
    // becomes empty text.
    const int length = std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return std::string(text, static_cast<std::size_t>(std::max(length, 0)));
}

} // namespace

std::vector<ScriptedEvent> parseInputScript(std::string_view text, const std::string& fileName) {
    std::vector<ScriptedEvent> events;
    std::size_t lineNumber = 0;
    std::size_t at = 0;
    // The equal case is the empty line after a final newline, or an empty text; it has no words
    // and is skipped. The last line moves at past the size, which ends the loop.
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        // Counted before blank lines and comments are skipped, so a warning gives the line's
        // number in the file.
        ++lineNumber;
        const std::vector<std::string_view> words = splitWords(line);
        if (words.empty() || words[0].starts_with('#')) {
            continue;
        }
        std::string why;
        if (std::optional<ScriptedEvent> event = parseLine(words, why)) {
            events.push_back(*event);
        } else {
            eng::logWarning("input %s:%zu: %s; line skipped", fileName.c_str(), lineNumber, why.c_str());
        }
    }
    // Lines may name frames in any order. Frames 9, 5, 5 become 5, 5, 9, and the stable sort keeps
    // the two events for 5 as written, since the first may change what the second acts on.
    std::stable_sort(events.begin(), events.end(),
                     [](const ScriptedEvent& a, const ScriptedEvent& b) { return a.frame < b.frame; });
    return events;
}

std::string describeScriptedEvent(const ScriptedEvent& event) {
    std::string line = std::to_string(event.frame);
    switch (event.kind) {
    case ScriptedEvent::Kind::TAP:
        return line.append(" tap ")
            .append(shortestText(event.position.x))
            .append(" ")
            .append(shortestText(event.position.y));
    case ScriptedEvent::Kind::KEY:
        return line.append(" key ").append(nameOf(event.key));
    case ScriptedEvent::Kind::WINDOW:
        if (event.change == WindowChange::RESIZE) {
            return line.append(" window resize ")
                .append(std::to_string(event.width))
                .append(" ")
                .append(std::to_string(event.height));
        }
        // The table is searched from change to name here. A change without a row would leave only
        // the frame number, which does not parse back.
        for (const ChangeName& name : WINDOW_CHANGES) {
            if (name.change == event.change) {
                return line.append(" window ").append(name.name);
            }
        }
        break;
    }
    return line;
}

std::optional<PlayerAction> scriptedKeyAction(ScriptedKey key) { return entryOf(key).action; }

UsageEntries inputScriptUsage() {
    UsageEntries entries = {{"FRAME tap X Y",
                             "a tap (touch began and ended) at X, Y in design units of the screen "
                             "on show (960 x 540 at 16:9, origin bottom left)"}};
    // Keys that share a meaning share its line.
    for (const KeyName& name : KEY_NAMES) {
        if (name.meaning.empty()) {
            // Once left has its entry, the next four rows extend it to "FRAME key
            // left|right|up|down|enter".
            entries.back().left += "|" + std::string(name.name);
        } else {
            entries.push_back({"FRAME key " + std::string(name.name), std::string(name.meaning)});
        }
    }
    for (const ChangeName& name : WINDOW_CHANGES) {
        entries.push_back({"FRAME window " + std::string(name.name), std::string(name.meaning)});
    }
    entries.push_back(
        {"FRAME window resize W H", "the window (or the headless surface) becomes W x H pixels"});
    return entries;
}

std::optional<std::vector<ScriptedEvent>> loadInputScript(const std::string& path) {
    // Binary mode leaves line ends as the file has them; splitWords drops the carriage returns. An
    // empty file gives an empty list, not a failure.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        eng::logError("input %s: cannot be read", path.c_str());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parseInputScript(text.str(), path);
}

namespace {

void deliverWindowChange(const ScriptedEvent& event) {
    switch (event.change) {
    case WindowChange::FOCUS_LOST:
        windowLostFocus();
        break;
    case WindowChange::MINIMISE:
        windowMinimised();
        break;
    case WindowChange::RESTORE:
        windowRestored();
        break;
    case WindowChange::RESIZE:
        resizeEmbeddingSurface(event.width, event.height);
        break;
    }
}

void deliverKey(const ScriptedEvent& event) {
    const std::optional<PlayerAction> action = scriptedKeyAction(event.key);
    if (!action) {
        // Only die has no action in the table, so an empty one means the testing call. This test
        // comes first because the branches below read the value.
        tavoline_testing_hero_dies();
    } else if (*action == PlayerAction::LEAVE_FULL_SCREEN_OR_BACK) {
        // Headless there is no full screen to leave.
        actOnGame(PlayerAction::BACK);
    } else if (!actOnGame(*action)) {
        eng::logWarning("input: frame %llu: 'key %s' is for a window only; skipped headless",
                        static_cast<unsigned long long>(event.frame), std::string(nameOf(event.key)).c_str());
    }
}

} // namespace

void deliverScriptedEvent(const ScriptedEvent& event) {
    switch (event.kind) {
    case ScriptedEvent::Kind::TAP: {
        // Converted at delivery, not when parsed, because an earlier resize may have changed the
        // surface. Both touch calls get the same point, so the finger does not move between them.
        const eng::Vec2 at = designToSurfacePixels(event.position);
        tavoline_touch_began(SCRIPTED_TOUCH_ID, at.x, at.y);
        tavoline_touch_ended(SCRIPTED_TOUCH_ID, at.x, at.y);
        break;
    }
    case ScriptedEvent::Kind::KEY:
        deliverKey(event);
        break;
    case ScriptedEvent::Kind::WINDOW:
        deliverWindowChange(event);
        break;
    }
}

} // namespace desktop
