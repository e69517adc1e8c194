/*
 * Parses name=value text into a map from each name to the list of its values. load() reads the
 * file and hands its bytes to read(), which splits and trims the lines and passes each pair to
 * add(). Loading starts with clear(), so a second load replaces the first instead of merging with
 * it.
 */
#include "engine/services/FolderSettings.h"

#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"

#include <algorithm>

namespace eng {

namespace {
std::string trimmed(const std::string& text) {
    const char* blanks = " \t\r";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) {
        return "";
    }
    // For " ab " the first non-blank is at 1 and the last at 2, so the length is 2 - 1 + 1 = 2.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}
} // namespace

void FolderSettings::load(const std::string& path) {
    clear();
    const RegularFileRead file = readRegularFile(path, MAX_FILE_BYTES);
    if (file.outcome == RegularFileRead::Outcome::READ) {
        read(file.bytes, path);
        return;
    }
    // Kept even when nothing was read, so that get() can still name the file.
    _path = path;
    if (file.outcome != RegularFileRead::Outcome::MISSING) {
        logWarning("%s %s; its settings are not read", path.c_str(), file.why.c_str());
    }
}

void FolderSettings::read(std::string_view text, const std::string& path) {
    clear();
    _path = path;
    std::size_t at = 0;
    for (int number = 1; at < text.size(); ++number) {
        // A last line without a line break gives npos, which min() turns into the text's size.
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string content = trimmed(std::string(text.substr(at, end - at)));
        at = end + 1;
        if (content.empty() || content.front() == '#') {
            continue;
        }
        // Only the first '=' splits: "a=b=c" sets "a" to "b=c".
        std::size_t equals = content.find('=');
        if (equals == std::string::npos) {
            logWarning("%s:%d: no '=' in \"%s\"; line skipped", path.c_str(), number, content.c_str());
            continue;
        }
        add(trimmed(content.substr(0, equals)), trimmed(content.substr(equals + 1)), number);
    }
}

void FolderSettings::add(const std::string& name, const std::string& value, int lineNumber) {
    // try_emplace() leaves an existing entry alone, so `earlier` still holds the previous line
    // number for the warning.
    auto [earlier, first] = _lastLine.try_emplace(name, lineNumber);
    if (!first) {
        logWarning("%s:%d: \"%s\" is set again (before on line %d); this later line is used", _path.c_str(),
                   lineNumber, name.c_str(), earlier->second);
        earlier->second = lineNumber;
    }
    _values[name].push_back(value);
}

void FolderSettings::clear() {
    _path.clear();
    _values.clear();
    _lastLine.clear();
}

std::optional<std::string> FolderSettings::get(const std::string& name) const {
    auto found = _values.find(name);
    if (found == _values.end()) {
        // Folder settings are optional: an absent one is normal and callers fall back to their default.
        logDebug("%s: no setting \"%s\"", _path.empty() ? "(no folder settings)" : _path.c_str(),
                 name.c_str());
        return std::nullopt;
    }
    // The list has a last element, as add() pushes a value whenever it creates one.
    return found->second.back();
}

std::vector<std::string> FolderSettings::getEvery(const std::string& name) const {
    auto found = _values.find(name);
    return found == _values.end() ? std::vector<std::string>() : found->second;
}

std::vector<std::string> FolderSettings::getNames() const {
    std::vector<std::string> names;
    for (const auto& [name, values] : _values) {
        names.push_back(name);
    }
    return names;
}

} // namespace eng
