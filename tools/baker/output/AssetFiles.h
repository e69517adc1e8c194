// Writing baked files: bytes as they are, and pictures encoded by their name's extension (JPEG for ".jpg",
// PNG for everything else, including the ".dravk" names, whose loader tells the format by content).
// Failures throw std::runtime_error naming the file.
#pragma once

#include "tools/baker/art/Art.h"

#include <filesystem>
#include <string>

namespace baker {

void writeBytes(const std::filesystem::path& path, const std::string& bytes);
void writePicture(const std::filesystem::path& path, const art::Picture& picture);

} // namespace baker
