// The property list of a packed atlas, in the XML layout of common sprite-sheet packers (format 3): a
// "frames" dictionary with each frame's rectangle in the sheet, and "metadata" naming the sheet picture
// relative to the property list's own folder.
#pragma once

#include "tools/baker/atlas/AtlasPacker.h"

#include <string>

namespace baker {

std::string atlasPropertyList(const PackedAtlas& atlas, const std::string& textureFileName);

} // namespace baker
