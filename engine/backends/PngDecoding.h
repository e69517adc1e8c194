#pragma once
// PNG files decoded by libpng straight into the picture's own buffer, with no surface in between; safe
// to call from several threads at once. Only files that carry no colour-space chunks (gAMA, cHRM, sRGB,
// iCCP) are taken, which libpng's reader then copies exactly as stored: the baker writes none, and
// SDL_image, which ignores them, keeps the others.

#include "engine/render/Image.h"

#include <optional>
#include <string_view>

namespace eng {

// The size from the header of a PNG file this decoder takes; nullopt for anything else.
std::optional<PictureSize> pngSize(std::string_view bytes);
// Nullopt when the file is broken.
std::optional<Image> decodePng(std::string_view bytes);

} // namespace eng
