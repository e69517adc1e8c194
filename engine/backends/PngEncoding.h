#pragma once
// Pictures written as PNG files by libpng, with the settings SDL_image's IMG_SavePNG gives it (8-bit RGBA,
// not interlaced, libpng's default compression and filters), so a file comes out with the same bytes.

#include "engine/render/Image.h"

#include <string>

namespace eng {

// False, with why in `whyFailed`, when the file cannot be written.
bool writePng(const Image& image, const std::string& path, std::string& whyFailed);

} // namespace eng
