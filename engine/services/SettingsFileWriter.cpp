/*
 * Builds the text by appending to one string, entry by entry, in the order the map gives its keys.
 * A string takes one of two routes: pure ASCII is escaped here character by character, anything
 * else goes through the JSON library, which builds a temporary string. Keys and text values share
 * that choice, so both are escaped alike.
 */
#include "engine/services/SettingsFileWriter.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <string_view>

namespace eng {

namespace {

// Without the cast, a byte of 0x80 or more would be negative where char is signed and pass as
// ASCII.
bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// An ASCII character as the JSON library escapes it: the short escapes where JSON has them, \u00xx for
// the other control characters, everything else as it is.
void appendEscaped(std::string& out, char c) {
    switch (c) {
    case '"':
        out += "\\\"";
        return;
    case '\\':
        out += "\\\\";
        return;
    case '\b':
        out += "\\b";
        return;
    case '\t':
        out += "\\t";
        return;
    case '\n':
        out += "\\n";
        return;
    case '\f':
        out += "\\f";
        return;
    case '\r':
        out += "\\r";
        return;
    default:
        break;
    }
    if (static_cast<unsigned char>(c) >= 0x20) {
        out += c;
        return;
    }
    constexpr char HEX[] = "0123456789abcdef";
    out += "\\u00";
    out += HEX[(c >> 4) & 0xf];
    out += HEX[c & 0xf];
}

void appendString(std::string& out, const std::string& text) {
    if (!isAscii(text)) {
        // Rare in a save: the library checks the UTF-8 and replaces what is not.
        out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return;
    }
    out += '"';
    for (char c : text) {
        appendEscaped(out, c);
    }
    out += '"';
}

void appendValue(std::string& out, const SettingsValue& value) {
    if (const bool* flag = std::get_if<bool>(&value)) {
        out += *flag ? "true" : "false";
    } else if (const int* number = std::get_if<int>(&value)) {
        char digits[16];
        // The longest 32-bit int, -2147483648, takes 11 characters, so 16 suffice. to_chars writes
        // no terminator; the returned pointer marks the end.
        const auto written = std::to_chars(std::begin(digits), std::end(digits), *number);
        out.append(digits, written.ptr);
    } else {
        appendString(out, std::get<std::string>(value));
    }
}

} // namespace

void writeSettingsFile(const SettingsValues& values, std::string& text) {
    text.clear();
    // The loop below would put an empty line between the braces.
    if (values.empty()) {
        text += "{}\n";
        return;
    }
    text += "{\n";
    for (auto entry = values.begin(); entry != values.end(); ++entry) {
        if (entry != values.begin()) {
            text += ",\n";
        }
        text += ' ';
        appendString(text, entry->first);
        text += ": ";
        appendValue(text, entry->second);
    }
    text += "\n}\n";
}

} // namespace eng
