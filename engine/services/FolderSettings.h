#pragma once
// A small hand-written "name=value" file: one setting per line, blanks around name and value ignored,
// empty lines and lines starting with '#' skipped. A later line with the same name wins.

#include <map>
#include <optional>
#include <string>

namespace eng {

class FolderSettings {
public:
    // Reads the file; a missing file gives no settings silently, a line without '=' is skipped with one
    // log line naming the file and the line number.
    void load(const std::string& path);
    void clear();

    // The value, or nothing and one log line naming the file and the setting.
    std::optional<std::string> get(const std::string& name) const;

private:
    std::string _path;
    std::map<std::string, std::string> _values;
};

} // namespace eng
