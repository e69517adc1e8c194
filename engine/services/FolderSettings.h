#pragma once
// A small hand-written "name=value" file: one setting per line, blanks around name and value ignored,
// empty lines and lines starting with '#' skipped. A later line with the same name wins, and is named in a
// log line: a value that changes what the game reads must not take over unseen.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class FolderSettings {
public:
    // A hand-written file of a few lines is far below this.
    static constexpr std::size_t MAX_FILE_BYTES = 64 * 1024;

    // Reads the file; a missing file gives no settings silently. A line without '=' is skipped with one
    // log line naming the file and the line number; a file that is not a regular file of a sane size
    // gives no settings, with one log line saying why.
    void load(const std::string& path);
    // The same from the file's text; `path` only names it in log lines.
    void read(std::string_view text, const std::string& path);
    void clear();

    // The value, or nothing and one log line naming the file and the setting.
    std::optional<std::string> get(const std::string& name) const;
    // Every value the file gives the setting, in the order of its lines (the last is get()'s).
    std::vector<std::string> getEvery(const std::string& name) const;
    // Every setting the file gives a value, in name order.
    std::vector<std::string> getNames() const;

private:
    void add(const std::string& name, const std::string& value, int lineNumber);

    std::string _path;
    std::map<std::string, std::vector<std::string>> _values;
    // The line of each setting's last value, for the log line about a later one.
    std::map<std::string, int> _lastLine;
};

} // namespace eng
