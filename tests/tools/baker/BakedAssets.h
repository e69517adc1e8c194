// The asset tree the build baked, for tests that check what the game will load. Engine-level checks
// (the sprite-frame cache taking every frame of the manifest, the layout loader building every layout)
// live in tests/tools/engine_checks and read the same tree through these helpers.
#pragma once

#include "tools/baker/Manifest.h"

#include <filesystem>
#include <memory>
#include <SDL.h>
#include <string>
#include <vector>

namespace baked {

std::filesystem::path assetsFolder();
const std::vector<baker::ManifestEntry>& manifest();

// A decoded picture file of the tree, PNG and JPEG through SDL_image and RGBA-LZ4 by a reader of its
// own (engine/backends/RGBA_LZ4_FORMAT.md), apart from the engine's; null (and a test failure naming it)
// when it does not decode.
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
Surface loadPicture(const std::filesystem::path& path);

// RGBA of one pixel of a surface converted to RGBA32.
std::uint32_t pixelAt(SDL_Surface* rgba, int x, int y);

std::string readFile(const std::filesystem::path& path);

} // namespace baked
