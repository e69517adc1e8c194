#pragma once
// Pictures in the RGBA-LZ4 format (RGBA_LZ4_FORMAT.md): one LZ4 block straight into the picture's own
// buffer; safe to call from several threads at once.

#include "engine/render/Image.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace eng {

// The size from the header of an RGBA-LZ4 picture; nullopt for anything else.
std::optional<PictureSize> rgbaLz4Size(std::string_view bytes);
// Nullopt when the file is broken: a block that does not give exactly the header's pixels.
std::optional<Image> decodeRgbaLz4(std::string_view bytes);
// The same pixels into `rgba`, which holds exactly the header's width x height x 4 bytes; false when the
// file is broken or `rgba` is not that size.
bool decodeRgbaLz4Into(std::string_view bytes, std::span<std::uint8_t> rgba);
// Whether an RGBA-LZ4 picture ends before its block does; false for anything else.
bool isTruncatedRgbaLz4(std::string_view bytes);

} // namespace eng
