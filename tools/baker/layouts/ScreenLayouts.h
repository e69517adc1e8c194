// The UI description files of the front end and the in-run dialogs, laid out for the 960 x 540 design
// size. Their widget tags are what the screens look up; the pictures they name are drawn by the baker.
#pragma once

#include "tools/baker/layouts/Widget.h"

#include <string>
#include <vector>

namespace baker {

struct ScreenLayout {
    std::string fileName; // path under the assets folder, e.g. "PauseUI.json"
    layout::Json document;
};

std::vector<ScreenLayout> screenLayouts();
// Every picture file any layout names, each once, in the order the layouts name them.
std::vector<std::string> layoutPictureNames();

} // namespace baker
