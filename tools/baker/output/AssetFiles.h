// Writing baked files: bytes as they are, and pictures encoded for the bake's target. For the browser as
// WebP (output/WebPicture.h); for the desktop in one of two encodings: the standard one by the name's
// extension (JPEG for ".jpg", PNG for everything else, including the ".dravk" names, whose loader tells the
// format by content), or RGBA-LZ4 (engine/backends/RGBA_LZ4_FORMAT.md), which the engine decodes fastest,
// under the same names and with the pixels the standard encoding decodes to.
// Failures throw std::runtime_error naming the file.
#pragma once

#include "tools/baker/art/Art.h"
#include "tools/baker/BakeTarget.h"
#include "tools/baker/output/WebPicture.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace baker {

enum class PictureEncoding { Standard, RgbaLz4 };

// "standard" or "rgba-lz4"; nullopt for any other name.
std::optional<PictureEncoding> pictureEncodingNamed(std::string_view name);

void writeBytes(const std::filesystem::path& path, const std::string& bytes);
// Writes `name`, the picture's path under the assets folder, into that folder: for the desktop in
// `encoding`, for the browser with the WebP encoder's lossless effort `webEffort`.
void writePicture(const std::filesystem::path& folder, const std::string& name, const art::Picture& picture,
                  BakeTarget target = BakeTarget::Desktop,
                  PictureEncoding encoding = PictureEncoding::Standard, int webEffort = SMALLEST_WEB_EFFORT);

} // namespace baker
