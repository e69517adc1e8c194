// The whole bake: every entry of the manifest drawn, packed, laid out or synthesized, and written under
// one output folder, plus the contact sheets (the desktop's) or the page's icons and plan (the
// browser's: tools/baker/BakeTarget.h). The same baker writes the same bytes on every run.
#pragma once

#include "tools/baker/BakeTarget.h"
#include "tools/baker/output/AssetFiles.h"

#include <filesystem>
#include <string>
#include <vector>

namespace baker {

struct BakeResult {
    std::vector<std::string> errors; // empty when the bake succeeded
    std::size_t filesWritten = 0;
};

// Needs SDL_image and SDL_ttf initialised (see main.cpp). The desktop's pictures are written in `pictures`;
// its contact sheets, which are for people, always in the standard encoding. The browser's lossless WebP
// pictures are encoded with the effort `webEffort` (output/WebPicture.h).
BakeResult bakeAssets(const std::filesystem::path& outputFolder, BakeTarget target = BakeTarget::Desktop,
                      PictureEncoding pictures = PictureEncoding::Standard,
                      int webEffort = SMALLEST_WEB_EFFORT);

// Where the contact sheets go, under the output folder: "contact/sheet1.png" and on.
std::string contactSheetName(std::size_t index);

// The browser's page plan, under the output folder: {"later": [{"name", and for a picture "width" and
// "height"}, ...], "page": [names]}. "later" lists the files the page may fetch after its first frame,
// with the sizes their pictures will have; "page" the files that belong beside the page, not among the
// game's assets (the install icons).
inline constexpr const char* PAGE_PLAN = "page-plan.json";
// The install icons' sizes in pixels, named "icons/icon-SIZE.png".
const std::vector<int>& pageIconSizes();
std::string pageIconName(int size);
// The install icon a launcher may cut to a shape of its own (the web app manifest's "maskable" one).
inline constexpr const char* MASKABLE_PAGE_ICON = "icons/icon-maskable-512.png";
inline constexpr int MASKABLE_PAGE_ICON_SIZE = 512;

} // namespace baker
