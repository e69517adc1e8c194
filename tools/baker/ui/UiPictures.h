// The pictures the baker draws itself: everything with words or digits (captions, buttons, dialog panels,
// glyph strips, help pages). The art module draws the shapes; which of the two draws a name is settled
// by the manifest, the art module first.
#pragma once

#include "tools/baker/art/Art.h"

#include <string>
#include <vector>

namespace baker {

std::vector<std::string> uiPictureNames();
art::Picture drawUiPicture(const std::string& name); // empty Picture for a name it does not know

} // namespace baker
