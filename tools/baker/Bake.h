// The whole bake: every entry of the manifest drawn, packed, laid out or synthesized, and written under
// one output folder, plus the contact sheets. The same baker writes the same bytes on every run.
#pragma once

#include "tools/baker/output/AssetFiles.h"

#include <filesystem>
#include <string>
#include <vector>

namespace baker {

struct BakeResult {
    std::vector<std::string> errors; // empty when the bake succeeded
    std::size_t filesWritten = 0;
};

// Needs SDL_image and SDL_ttf initialised (see main.cpp). The game's pictures are written in `pictures`;
// the contact sheets, which are for people, always in the standard encoding.
BakeResult bakeAssets(const std::filesystem::path& outputFolder, PictureEncoding pictures);

// Where the contact sheets go, under the output folder: "contact/sheet1.png" and on.
std::string contactSheetName(std::size_t index);

} // namespace baker
