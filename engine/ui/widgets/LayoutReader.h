#pragma once
// Builds a widget tree from a UI description file (the format is described in engine/ui/LAYOUT_FORMAT.md).

#include "engine/ui/widgets/Widget.h"

#include <string>
#include <string_view>

namespace eng::ui {

class LayoutReader {
public:
    // The root widget of the file (relative to the assets folder), autoreleased. A file that is missing,
    // is not JSON, names an unknown kind or lacks a required field (or gives a field of the wrong type)
    // yields null and one log line naming the file and the widget.
    static Widget* load(const std::string& file);
    // The same from the file's text; `file` only names it in the log line.
    static Widget* build(std::string_view text, const std::string& file);
};

} // namespace eng::ui
