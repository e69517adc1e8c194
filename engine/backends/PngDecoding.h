#pragma once
// PNG files decoded by libpng straight into the picture's own buffer, with no surface in between; safe
// to call from several threads at once. The pixels come out as stored: colour-space chunks (gAMA, cHRM,
// sRGB, iCCP), which the baker never writes, are left out before libpng reads the file, as SDL_image
// ignores them.

#include "engine/render/Image.h"

#include <optional>
#include <string_view>

namespace eng {

// The size from the header of a PNG file; nullopt for anything else.
std::optional<PictureSize> pngSize(std::string_view bytes);
// Nullopt when the file is broken.
std::optional<Image> decodePng(std::string_view bytes);

} // namespace eng
