#pragma once
// WebP pictures decoded a slice at a time by libwebp's incremental decoder, straight into the picture's
// RGBA buffer: each slice hands the decoder a fixed share of the file's bytes, and it decodes the rows
// those complete. The pixels are the ones a whole decode to RGBA gives.

#include "engine/render/SlicedDecode.h"

#include <memory>
#include <string_view>

namespace eng {

// Null when the bytes are not a WebP picture.
std::unique_ptr<SlicedDecode> decodeWebpInSlices(std::string_view bytes);

} // namespace eng
