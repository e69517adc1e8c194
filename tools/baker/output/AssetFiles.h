// Writing baked files: bytes as they are, and pictures in one of two encodings. The standard encoding
// goes by the name's extension (JPEG for ".jpg", PNG for everything else, including the ".dravk" names,
// whose loader tells the format by content); RGBA-LZ4 (engine/backends/RGBA_LZ4_FORMAT.md), which the
// engine decodes fastest, keeps the same names and holds the pixels the standard encoding decodes to.
// Failures throw std::runtime_error naming the file.
#pragma once

#include "tools/baker/art/Art.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace baker {

enum class PictureEncoding { Standard, RgbaLz4 };

// "standard" or "rgba-lz4"; nullopt for any other name.
std::optional<PictureEncoding> pictureEncodingNamed(std::string_view name);

void writeBytes(const std::filesystem::path& path, const std::string& bytes);
void writePicture(const std::filesystem::path& path, const art::Picture& picture, PictureEncoding encoding);

} // namespace baker
