#include "desktop/InputScript.h"

#include "app/AppDelegate.h"
#include "app/PadKeys.h"
#include "desktop/FocusKeys.h"
#include "desktop/ParseNumber.h"
#include "engine/core/Log.h"
#include "platform/Embedding.h"
#include "platform/HostEntryPoints.h"

#include <algorithm>
#include <charconv>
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
    {"jump", ScriptedKey::JUMP}, {"callbook", ScriptedKey::CALL_BOOK}, {"back", ScriptedKey::BACK},
    {"help", ScriptedKey::HELP}, {"left", ScriptedKey::LEFT},          {"right", ScriptedKey::RIGHT},
    {"up", ScriptedKey::UP},     {"down", ScriptedKey::DOWN},          {"enter", ScriptedKey::ENTER},
    {"die", ScriptedKey::DIE},
};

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
        why = "a key is one of jump, callbook, back, help, left, right, up, down, enter, die";
        return std::nullopt;
    }
    why = "unknown event '" + std::string(words[1]) + "' (tap or key)";
    return std::nullopt;
}

// The shortest text that reads back as the same float.
std::string shortestText(float value) {
    char text[32];
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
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
    if (event.kind == ScriptedEvent::Kind::TAP) {
        return line.append(" tap ")
            .append(shortestText(event.position.x))
            .append(" ")
            .append(shortestText(event.position.y));
    }
    for (const KeyName& name : KEY_NAMES) {
        if (name.key == event.key) {
            return line.append(" key ").append(name.name);
        }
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

eng::Vec2 designToSurface(eng::Vec2 design, float surfaceHeight) {
    const float scale = surfaceHeight / AppDelegate::DESIGN_HEIGHT;
    return {design.x * scale, surfaceHeight - design.y * scale};
}

void deliverScriptedEvent(const ScriptedEvent& event, float surfaceHeight) {
    if (event.kind == ScriptedEvent::Kind::TAP) {
        const eng::Vec2 at = designToSurface(event.position, surfaceHeight);
        tavoline_touch_began(SCRIPTED_TOUCH_ID, at.x, at.y);
        tavoline_touch_ended(SCRIPTED_TOUCH_ID, at.x, at.y);
        return;
    }
    switch (event.key) {
    case ScriptedKey::JUMP:
        platform::routePadKey(PAD_KEY_JUMP);
        break;
    case ScriptedKey::CALL_BOOK:
        platform::routePadKey(PAD_KEY_CALL_BOOK);
        break;
    case ScriptedKey::BACK:
        tavoline_back_key();
        break;
    case ScriptedKey::HELP:
        platform::routeShowHelp(0);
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
    case ScriptedKey::DIE:
        tavoline_testing_hero_dies();
        break;
    }
}

} // namespace desktop
