#pragma once
// JPEG files decoded by libjpeg-turbo straight into the picture's own buffer as RGBA, with no surface in
// between; safe to call from several threads at once. Files in colour spaces libjpeg-turbo turns into
// RGBA itself (YCbCr, grey, RGB) are taken; others (CMYK) are left to SDL_image.

#include "engine/render/Image.h"

#include <optional>
#include <string_view>

namespace eng {

// The size from the header of a JPEG file this decoder takes; nullopt for anything else.
std::optional<PictureSize> jpegSize(std::string_view bytes);
// Nullopt when the file is broken.
std::optional<Image> decodeJpeg(std::string_view bytes);

} // namespace eng
