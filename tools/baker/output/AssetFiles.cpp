/*
 * Turns a picture into the bytes of an asset file and puts them on disk. For the web target, WebP
 * bytes go through writeBytes; otherwise SDL_image saves the picture, or it is packed as an LZ4
 * block behind a small header. The packed route first sends a ".jpg" picture through a JPEG encode
 * and decode, so it carries the same losses. On the web and LZ4 routes encoding ends before the
 * file is opened, so a failed encode leaves an existing file untouched.
 */
#include "tools/baker/output/AssetFiles.h"

#include "tools/baker/output/WebPicture.h"

#include <cstring>
#include <fstream>
#include <lz4hc.h>
#include <memory>
#include <SDL.h>
#include <SDL_image.h>
#include <stdexcept>

namespace baker {

namespace {

const int JPEG_QUALITY = 92;
const unsigned char RGBA_LZ4_SIGNATURE[8] = {0x89, 'R', 'G', 'B', 'A', 'L', 'Z', '4'};

void makeParentFolder(const std::filesystem::path& path) {
    std::error_code error; // another thread may create the same folder at the same moment
    // The error code overload does not throw; a folder that is really missing shows up when the
    // file in it cannot be opened.
    std::filesystem::create_directories(path.parent_path(), error);
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// SDL only reads the pixels of the surface, which must not outlive the picture.
Surface surfaceOf(const art::Picture& picture, const std::filesystem::path& path) {
    // No pixels are copied: the surface points into picture.rgba, which must hold width * height *
    // 4 bytes. RGBA32 means the bytes R, G, B, A in memory order on any machine.
    Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.rgba.data()),
                                                       picture.width, picture.height, 32, picture.width * 4,
                                                       SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        throw std::runtime_error("cannot make a surface for " + path.string() + ": " + SDL_GetError());
    }
    return surface;
}

// The match is exact, so "a.JPG" and "a.jpeg" are written as PNG.
bool isJpegName(const std::filesystem::path& path) { return path.extension() == ".jpg"; }

void writeStandard(const std::filesystem::path& path, const art::Picture& picture) {
    const Surface surface = surfaceOf(picture, path);
    const int result = isJpegName(path) ? IMG_SaveJPG(surface.get(), path.c_str(), JPEG_QUALITY)
                                        : IMG_SavePNG(surface.get(), path.c_str());
    if (result != 0) {
        throw std::runtime_error("cannot write " + path.string() + ": " + IMG_GetError());
    }
}

// What the picture's JPEG decodes to, as the game would see it from a JPEG file.
art::Picture throughJpeg(const art::Picture& picture, const std::filesystem::path& path) {
    const Surface surface = surfaceOf(picture, path);
    // No JPEG is larger than its pixels and its headers.
    std::vector<std::uint8_t> encoded(picture.rgba.size() + 64 * 1024);
    SDL_RWops* output = SDL_RWFromMem(encoded.data(), static_cast<int>(encoded.size()));
    // The 0 keeps the stream open after the save, because its position gives the length below.
    if (output == nullptr || IMG_SaveJPG_RW(surface.get(), output, 0, JPEG_QUALITY) != 0) {
        SDL_RWclose(output);
        throw std::runtime_error("cannot encode " + path.string() + " as JPEG: " + IMG_GetError());
    }
    const Sint64 length = SDL_RWtell(output);
    SDL_RWclose(output);
    // Only the bytes written are read back, not the unused rest of the buffer. The 1 below makes
    // IMG_Load_RW close this stream.
    SDL_RWops* input = SDL_RWFromConstMem(encoded.data(), static_cast<int>(length));
    const Surface decoded(input ? IMG_Load_RW(input, 1) : nullptr);
    const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0)
                               : nullptr);
    // A null from opening the stream, decoding or converting ends up here.
    if (!rgba) {
        throw std::runtime_error("cannot decode the JPEG of " + path.string() + ": " + IMG_GetError());
    }
    art::Picture result{rgba->w, rgba->h,
                        std::vector<std::uint8_t>(static_cast<std::size_t>(rgba->w) * rgba->h * 4)};
    const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    // Rows are copied one at a time because SDL may pad them: pitch can exceed width * 4, while
    // the result's rows are packed.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&result.rgba[y * rowBytes],
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch, rowBytes);
    }
    return result;
}

// Lowest byte first, whatever the machine's own order: 640 is 0x280 and becomes 80 02 00 00.
void appendLittleEndian(std::string& bytes, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        bytes.push_back(static_cast<char>((value >> shift) & 0xFF));
    }
}

void writeRgbaLz4(const std::filesystem::path& path, const art::Picture& picture) {
    const art::Picture shown = isJpegName(path) ? throughJpeg(picture, path) : picture;
    const int pixelBytes = static_cast<int>(shown.rgba.size());
    // The length is given because the signature has no terminating zero. Width, height and block
    // size follow in 4 bytes each, so the block starts at offset 20.
    std::string bytes(reinterpret_cast<const char*>(RGBA_LZ4_SIGNATURE), sizeof(RGBA_LZ4_SIGNATURE));
    appendLittleEndian(bytes, static_cast<std::uint32_t>(shown.width));
    appendLittleEndian(bytes, static_cast<std::uint32_t>(shown.height));
    // Sized for the worst case, so pixels that do not compress still fit; only the first
    // blockBytes are kept.
    std::string block(static_cast<std::size_t>(LZ4_compressBound(pixelBytes)), '\0');
    // The strongest level: it costs the bake time, and the game reads smaller files as fast.
    const int blockBytes = LZ4_compress_HC(reinterpret_cast<const char*>(shown.rgba.data()), block.data(),
                                           pixelBytes, static_cast<int>(block.size()), LZ4HC_CLEVEL_MAX);
    if (blockBytes <= 0) {
        throw std::runtime_error("cannot compress " + path.string());
    }
    appendLittleEndian(bytes, static_cast<std::uint32_t>(blockBytes));
    bytes.append(block, 0, static_cast<std::size_t>(blockBytes));
    writeBytes(path, bytes);
}

} // namespace

std::optional<PictureEncoding> pictureEncodingNamed(std::string_view name) {
    if (name == "standard") {
        return PictureEncoding::Standard;
    }
    if (name == "rgba-lz4") {
        return PictureEncoding::RgbaLz4;
    }
    return std::nullopt;
}

void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    makeParentFolder(path);
    // Binary mode keeps newline bytes from being translated on Windows.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

void writePicture(const std::filesystem::path& folder, const std::string& name, const art::Picture& picture,
                  BakeTarget target, PictureEncoding encoding, int webEffort) {
    const std::filesystem::path path = folder / name;
    if (target == BakeTarget::Web) {
        writeBytes(path, encodeWebPicture(picture, webPictureKind(name), name, webEffort));
        return;
    }
    // SDL_image does not create folders, so writeStandard relies on this call.
    makeParentFolder(path);
    if (encoding == PictureEncoding::RgbaLz4) {
        writeRgbaLz4(path, picture);
    } else {
        writeStandard(path, picture);
    }
}

} // namespace baker
