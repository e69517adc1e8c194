#include "desktop/InputScript.h"

#include "app/EmbeddingOptions.h"
#include "app/HostEntryRoutes.h"
#include "app/PadKeys.h"
#include "desktop/FocusKeys.h"
#include "desktop/ParseNumber.h"
#include "desktop/WindowChanges.h"
#include "engine/core/FloatFromChars.h"
#include "engine/core/Log.h"
#include "platform/Embedding.h"
#include "testing/TestingEntryPoints.h"

#include <algorithm>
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
};

constexpr KeyName KEY_NAMES[] = {
    {"jump", ScriptedKey::JUMP},   {"callbook", ScriptedKey::CALL_BOOK},
    {"back", ScriptedKey::BACK},   {"help", ScriptedKey::HELP},
    {"left", ScriptedKey::LEFT},   {"right", ScriptedKey::RIGHT},
    {"up", ScriptedKey::UP},       {"down", ScriptedKey::DOWN},
    {"enter", ScriptedKey::ENTER}, {"pause", ScriptedKey::PAUSE},
    {"mute", ScriptedKey::MUTE},   {"fullscreen", ScriptedKey::FULL_SCREEN},
    {"die", ScriptedKey::DIE},
};

struct ChangeName {
    std::string_view name;
    WindowChange change;
};

constexpr ChangeName WINDOW_CHANGES[] = {{"focus-lost", WindowChange::FOCUS_LOST},
                                         {"minimise", WindowChange::MINIMISE},
                                         {"restore", WindowChange::RESTORE}};

std::vector<std::string_view> splitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(" \t\r", at);
        if (start == std::string_view::npos) {
            break;
        }
        const std::size_t end = std::min(line.find_first_of(" \t\r", start), line.size());
        words.push_back(line.substr(start, end - start));
        at = end;
    }
    return words;
}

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
        why = "a key is one of jump, callbook, back, help, left, right, up, down, enter, pause, mute, "
              "fullscreen, die";
        return std::nullopt;
    }
    if (words[1] == "window") {
        return parseWindowChange(words, event, why);
    }
    why = "unknown event '" + std::string(words[1]) + "' (tap, key or window)";
    return std::nullopt;
}

bool readsBackAs(const char* text, int length, float value) {
    float read = 0.0F;
    const std::from_chars_result parsed = eng::floatFromChars(text, text + length, read);
    return parsed.ec == std::errc() && parsed.ptr == text + length && read == value;
}

// The shortest plain decimal that reads back as the same float; a tap's position has a few digits at
// most. Not every standard library formats floats with std::to_chars (the browser build's does not).
std::string shortestText(float value) {
    char text[64];
    for (int decimals = 0; decimals <= 9; ++decimals) {
        const int length = std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
        if (length > 0 && length < static_cast<int>(sizeof text) && readsBackAs(text, length, value)) {
            return std::string(text, static_cast<std::size_t>(length));
        }
    }
    const int length = std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return std::string(text, static_cast<std::size_t>(std::max(length, 0)));
}

} // namespace

std::vector<ScriptedEvent> parseInputScript(std::string_view text, const std::string& fileName) {
    std::vector<ScriptedEvent> events;
    std::size_t lineNumber = 0;
    std::size_t at = 0;
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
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
        for (const KeyName& name : KEY_NAMES) {
            if (name.key == event.key) {
                return line.append(" key ").append(name.name);
            }
        }
        break;
    case ScriptedEvent::Kind::WINDOW:
        if (event.change == WindowChange::RESIZE) {
            return line.append(" window resize ")
                .append(std::to_string(event.width))
                .append(" ")
                .append(std::to_string(event.height));
        }
        for (const ChangeName& name : WINDOW_CHANGES) {
            if (name.change == event.change) {
                return line.append(" window ").append(name.name);
            }
        }
        break;
    }
    return line;
}

std::optional<std::vector<ScriptedEvent>> loadInputScript(const std::string& path) {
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
    switch (event.key) {
    case ScriptedKey::JUMP:
        routePadKey(PAD_KEY_JUMP);
        break;
    case ScriptedKey::CALL_BOOK:
        routePadKey(PAD_KEY_CALL_BOOK);
        break;
    case ScriptedKey::BACK:
        tavoline_back_key();
        break;
    case ScriptedKey::HELP:
        routeShowHelp(0);
        break;
    case ScriptedKey::LEFT:
        moveFocusOrJump(TAVOLINE_FOCUS_LEFT);
        break;
    case ScriptedKey::RIGHT:
        moveFocusOrJump(TAVOLINE_FOCUS_RIGHT);
        break;
    case ScriptedKey::UP:
        moveFocusOrJump(TAVOLINE_FOCUS_UP);
        break;
    case ScriptedKey::DOWN:
        moveFocusOrJump(TAVOLINE_FOCUS_DOWN);
        break;
    case ScriptedKey::ENTER:
        pressFocusOrJump();
        break;
    case ScriptedKey::PAUSE:
        tavoline_pause_key();
        break;
    case ScriptedKey::MUTE:
        tavoline_sound_key();
        break;
    case ScriptedKey::FULL_SCREEN:
        eng::logWarning("input: frame %llu: 'key fullscreen' is for a window only; skipped headless",
                        static_cast<unsigned long long>(event.frame));
        break;
    case ScriptedKey::DIE:
        tavoline_testing_hero_dies();
        break;
    }
}

} // namespace

void deliverScriptedEvent(const ScriptedEvent& event) {
    switch (event.kind) {
    case ScriptedEvent::Kind::TAP: {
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
