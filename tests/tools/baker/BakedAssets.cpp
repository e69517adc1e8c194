/*
 * Reads files of the baked tree and decodes pictures to RGBA32 surfaces. loadPicture looks at the
 * first eight bytes: the RGBA-LZ4 signature leads to the reader here, anything else goes to
 * SDL_image and is then converted. Either way the caller owns the surface, and pixelAt can read it
 * with the same arithmetic of four bytes a pixel.
 */
#include "tests/tools/baker/BakedAssets.h"

#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <lz4.h>
#include <SDL_image.h>
#include <sstream>

namespace baked {

namespace {

constexpr char RGBA_LZ4_SIGNATURE[] = "\x89RGBALZ4";
// The signature takes 8 bytes, then come width at 8, height at 12 and block length at 16; the
// block starts at 20.
constexpr std::size_t RGBA_LZ4_HEADER = 20;

std::uint32_t littleEndianAt(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    // Works from the highest byte down: 80 02 00 00 gives 0x280, which is 640.
    for (int i = 3; i >= 0; --i) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

Surface loadRgbaLz4(const std::filesystem::path& path, const std::string& bytes) {
    const int width = static_cast<int>(littleEndianAt(bytes, 8));
    const int height = static_cast<int>(littleEndianAt(bytes, 12));
    Surface rgba(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    // The block is unpacked into the surface in one piece, so its rows must lie without padding.
    if (!rgba || rgba->pitch != width * 4) {
        ADD_FAILURE() << "cannot make a " << width << " x " << height << " surface for " << path;
        return nullptr;
    }
    const int pixelBytes = width * height * 4;
    const auto blockBytes = static_cast<std::size_t>(littleEndianAt(bytes, 16));
    // loadPicture has checked that the whole header is there, so the subtraction cannot wrap.
    if (bytes.size() - RGBA_LZ4_HEADER < blockBytes) {
        ADD_FAILURE() << path << " ends before its block";
        return nullptr;
    }
    const int written = LZ4_decompress_safe(bytes.data() + RGBA_LZ4_HEADER, static_cast<char*>(rgba->pixels),
                                            static_cast<int>(blockBytes), pixelBytes);
    if (written != pixelBytes) {
        ADD_FAILURE() << "the LZ4 block of " << path << " gives " << written << " bytes, not " << pixelBytes;
        return nullptr;
    }
    return rgba;
}

} // namespace

std::filesystem::path assetsFolder() { return TAVOLINE_BAKED_ASSETS_DIR; }

const std::vector<baker::ManifestEntry>& manifest() {
    static const std::vector<baker::ManifestEntry> entries = baker::assetManifest();
    return entries;
}

Surface loadPicture(const std::filesystem::path& path) {
    const std::string bytes = readFile(path);
    if (bytes.size() >= RGBA_LZ4_HEADER && bytes.compare(0, 8, RGBA_LZ4_SIGNATURE) == 0) {
        return loadRgbaLz4(path, bytes);
    }
    static const bool started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) != 0;
    (void)started;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        ADD_FAILURE() << "cannot decode " << path << ": " << IMG_GetError();
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return Surface(rgba);
}

// The point must lie inside the surface. On a little-endian machine red is the lowest byte.
std::uint32_t pixelAt(SDL_Surface* rgba, int x, int y) {
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4, 4);
    return pixel;
}

// A file that cannot be opened gives an empty string.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

} // namespace baked
