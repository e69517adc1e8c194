/*
 * Reads name=value lines into a map and answers lookups from it. load() first empties the map, so
 * settings from an earlier file never mix with the new ones, and the path is kept only for get()'s
 * log line.
 */
#include "engine/services/FolderSettings.h"

#include "engine/core/Log.h"

#include <fstream>

namespace eng {

namespace {
// The carriage return counts as a blank, so files with Windows line ends read the same. Text of
// blanks alone gives an empty string.
std::string trimmed(const std::string& text) {
    const char* blanks = " \t\r";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) {
        return "";
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}
} // namespace

void FolderSettings::load(const std::string& path) {
    clear();
    _path = path;
    std::ifstream in(path);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::string content = trimmed(line);
        if (content.empty() || content.front() == '#') {
            continue;
        }
        std::size_t equals = content.find('=');
        if (equals == std::string::npos) {
            logWarning("%s:%d: no '=' in \"%s\"; line skipped", path.c_str(), number, content.c_str());
            continue;
        }
        // Split at the first '=', so "a = b=c" stores "b=c" under "a".
        _values[trimmed(content.substr(0, equals))] = trimmed(content.substr(equals + 1));
    }
}

void FolderSettings::clear() {
    _path.clear();
    _values.clear();
}

std::optional<std::string> FolderSettings::get(const std::string& name) const {
    auto found = _values.find(name);
    if (found == _values.end()) {
        // Folder settings are optional: an absent one is normal and callers fall back to their default.
        logDebug("%s: no setting \"%s\"", _path.empty() ? "(no folder settings)" : _path.c_str(),
                 name.c_str());
        return std::nullopt;
    }
    return found->second;
}

} // namespace eng
