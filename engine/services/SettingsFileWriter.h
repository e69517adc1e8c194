#pragma once
// Writes the text of a settings file, as SettingsFileReader reads it: a JSON object of the values in key
// order, one to a line, indented by one space, byte for byte as the JSON library writes it. The text is
// written into a string the caller keeps, so a flush that saves the same values again takes no heap
// memory. Text beyond ASCII (UTF-8, or bytes that are not, which are written as U+FFFD) is handed to the
// JSON library.

#include "engine/services/SettingsFileReader.h"

#include <string>

namespace eng {

// Replaces `text` with the file's text for `values`, a line break at its end.
void writeSettingsFile(const SettingsValues& values, std::string& text);

} // namespace eng
