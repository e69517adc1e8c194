/*
 * Hands tests the baked tree's folder, manifest, raw bytes and decoded pictures, with loadPicture
 * bringing each decoded picture to the four-byte layout that pixelAt relies on.
 */
#include "tests/tools/baker/BakedAssets.h"

#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <SDL_image.h>
#include <sstream>

namespace baked {

std::filesystem::path assetsFolder() { return TAVOLINE_BAKED_ASSETS_DIR; }

const std::vector<baker::ManifestEntry>& manifest() {
    static const std::vector<baker::ManifestEntry> entries = baker::assetManifest();
    return entries;
}

Surface loadPicture(const std::filesystem::path& path) {
    static const bool started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) != 0;
    (void)started;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        ADD_FAILURE() << "cannot decode " << path << ": " << IMG_GetError();
        return nullptr;
    }
    // The conversion makes a new surface, so the decoded one is freed here and the caller owns
    // only the RGBA copy.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return Surface(rgba);
}

std::uint32_t pixelAt(SDL_Surface* rgba, int x, int y) {
    std::uint32_t pixel = 0;
    // Rows lie pitch bytes apart, which can exceed width * 4: with a pitch of 40, pixel (3, 2)
    // starts at byte 92. Nothing checks x and y.
    std::memcpy(&pixel, static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4, 4);
    return pixel;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

} // namespace baked
