// Writing baked files: bytes as they are, and pictures encoded for the bake's target. For the desktop by
// their name's extension (JPEG for ".jpg", PNG for everything else, including the ".dravk" names, whose
// loader tells the format by content); for the browser as WebP (output/WebPicture.h).
// Failures throw std::runtime_error naming the file.
#pragma once

#include "tools/baker/art/Art.h"
#include "tools/baker/BakeTarget.h"

#include <filesystem>
#include <string>

namespace baker {

void writeBytes(const std::filesystem::path& path, const std::string& bytes);
// Writes `name`, the picture's path under the assets folder, into that folder.
void writePicture(const std::filesystem::path& folder, const std::string& name, const art::Picture& picture,
                  BakeTarget target = BakeTarget::Desktop);

} // namespace baker
