#pragma once
// Reads the text of a settings file: a JSON object of booleans, whole numbers within int and strings, as
// SettingsStore writes it. The reader saves every value it can from a damaged file instead of giving up
// on the whole of it: a key whose value is of another kind (null, a fraction, a number beyond int, a list,
// an object) is left out on its own; a damaged place (a flipped byte, text that is not UTF-8, a malformed
// number, a list never closed) costs the entry it is in, and reading goes on at the next entry; a file
// that breaks off keeps the values read before the break. A number read just before a break or a damaged
// place is left out too: cut between its digits, it still reads as a number.

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

using SettingsValue = std::variant<bool, int, std::string>;
// By key, looked up by any text.
using SettingsValues = std::map<std::string, SettingsValue, std::less<>>;

// "a boolean", "an integer" or "text", for log lines.
const char* settingsValueKind(const SettingsValue& value);

struct SettingsFileContent {
    SettingsValues values;
    // What was wrong, one line each, naming the key where there is one; empty for a sound file.
    std::vector<std::string> problems;
    // The keys whose value was there but is left out (named in `problems`).
    std::set<std::string, std::less<>> leftOut;
};

SettingsFileContent readSettingsFile(std::string_view text);

} // namespace eng
