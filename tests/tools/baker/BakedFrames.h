// Frames of the baked atlases, read the way the game's frame cache reads them: the property list names
// each frame's rectangle in its sheet picture.
#pragma once

#include "tests/tools/baker/BakedAssets.h"

#include <pugixml.hpp>
#include <string>

namespace baked {

// The value node after <key>name</key> in a property-list dictionary.
pugi::xml_node dictValue(pugi::xml_node dict, const char* name);

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
// A "{{x,y},{w,h}}" rectangle; a test failure naming the text when it is not one.
Rect parseRect(const char* text);

// The frame cut out of the sheet the manifest puts it in, as RGBA32; null (and a test failure naming
// it) when the manifest or the sheet does not have it.
Surface loadFrame(const std::string& name);

} // namespace baked
