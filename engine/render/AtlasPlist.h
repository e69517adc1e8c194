#pragma once
// The sheet layout that sprite-sheet packers write as an XML property list, formats 2 and 3:
//
//   <plist><dict>
//     <key>frames</key><dict>
//       <key>run01.png</key><dict>          format 2              format 3
//         frame rectangle                   frame "{{x,y},{w,h}}" textureRect
//         turned 90 degrees clockwise       rotated <true/>       textureRotated
//         trim offset of the centre, y up   offset "{x,y}"        spriteOffset
//         size before trimming              sourceSize "{w,h}"    spriteSourceSize
//       </dict> ...
//     </dict>
//     <key>metadata</key><dict> format 2|3, textureFileName "sheet.png" </dict>
//   </dict></plist>
//
// Reading the text is apart from loading the sheet's picture so that the layout can be checked on its own.

#include "engine/core/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct AtlasFrameLayout {
    std::string name;
    Rect rect; // texture pixels from the sheet's top left, sized as shown
    bool rotated = false;
    Vec2 offset;       // design units, y up
    Size originalSize; // design units
};

struct AtlasLayout {
    std::string textureFileName; // as written, relative to the property list's folder
    std::vector<AtlasFrameLayout> frames;
};

class AtlasPlist {
public:
    // The layout, or nullopt with `error` saying which part or key is wrong.
    static std::optional<AtlasLayout> parse(std::string_view xml, std::string& error);
};

} // namespace eng
