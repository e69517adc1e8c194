// The game's icon baked as files for the platforms that show it: a PNG for each size in pixels and an SVG
// for "scalable".
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace baker {

// The file an icon size is written to under the output folder: "icon-48.png", or "icon.svg" for
// "scalable"; empty for a size that is neither a whole number of pixels from 1 to 4096 nor "scalable".
std::string iconFileName(const std::string& size);

// Writes one file per size; returns what went wrong, empty when every file was written.
std::vector<std::string> bakeIcons(const std::filesystem::path& outputFolder,
                                   const std::vector<std::string>& sizes);

} // namespace baker
