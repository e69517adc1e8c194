// Image loader backend: liblz4, libpng and libjpeg-turbo for RGBA-LZ4, PNG and JPEG where the build has
// them (the desktop, which then needs no SDL_image), SDL_image for every picture elsewhere.
// Implements: decoding from memory with conversion to RGBA32, and PNG writing.
// Lacks: animated pictures (only the first frame); on the desktop, JPEG in CMYK.
#include "engine/backends/SdlImageLoader.h"

#include "engine/backends/PictureTruncation.h"
#include "engine/core/Log.h"

#if defined(TAVOLINE_DIRECT_DECODERS)
#include "engine/backends/JpegDecoding.h"
#include "engine/backends/PngDecoding.h"
#include "engine/backends/PngEncoding.h"
#include "engine/backends/RgbaLz4Decoding.h"
#else
#include <cstring>
#include <SDL.h>
#include <SDL_image.h>
#endif
#if defined(TAVOLINE_WEBP_SLICES)
#include "engine/backends/WebpSlicedDecode.h"
#endif

namespace eng {

#if defined(TAVOLINE_DIRECT_DECODERS)

// The header alone picks the decoder: once one format's size is read, a failure in its decoder is
// final and no other is tried.
std::optional<Image> SdlImageLoader::decode(std::string_view bytes) const {
    if (rgbaLz4Size(bytes)) {
        return decodeRgbaLz4(bytes);
    }
    if (pngSize(bytes)) {
        return decodePng(bytes);
    }
    if (jpegSize(bytes)) {
        return decodeJpeg(bytes);
    }
    return std::nullopt;
}

// Reads headers only, so a file can give a size here and still fail in decode, such as a PNG cut
// off right after its IHDR.
std::optional<PictureSize> SdlImageLoader::probe(std::string_view bytes) const {
    if (std::optional<PictureSize> size = rgbaLz4Size(bytes)) {
        return size;
    }
    if (std::optional<PictureSize> size = pngSize(bytes)) {
        return size;
    }
    return jpegSize(bytes);
}

bool SdlImageLoader::decodesOnTheSpot(std::string_view bytes) const { return rgbaLz4Size(bytes).has_value(); }

// Takes the same format as decodesOnTheSpot; a PNG gives false. The span must match the size from
// probe: 100 x 50 needs 100 * 50 * 4 = 20000 bytes.
bool SdlImageLoader::decodeInto(std::string_view bytes, std::span<std::uint8_t> rgba) const {
    return decodeRgbaLz4Into(bytes, rgba);
}

// Each check is false for formats other than its own, so their order does not change the answer.
bool SdlImageLoader::isTruncated(std::string_view bytes) const {
    return isTruncatedPicture(bytes) || isTruncatedRgbaLz4(bytes);
}

bool savePng(const Image& image, const std::string& path) {
    std::string whyFailed;
    if (!writePng(image, path, whyFailed)) {
        logError("savePng: cannot write '%s': %s", path.c_str(), whyFailed.c_str());
        return false;
    }
    return true;
}

#else

// Every picture is SDL_image's, decoded at once on the caller's thread.
std::optional<Image> SdlImageLoader::decode(std::string_view bytes) const {
    // The stream reads the caller's bytes in place, so they must stay valid until the load below
    // is done.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_image close the stream, whether or not the load succeeds.
    SDL_Surface* decoded = stream ? IMG_Load_RW(stream, 1) : nullptr;
    if (!decoded) {
        return std::nullopt;
    }
    // RGBA32 names the order of bytes in memory, R first on any host. The conversion makes a new
    // surface, so the decoded one is freed before the result is checked.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) {
        return std::nullopt;
    }
    Image image;
    image.width = rgba->w;
    image.height = rgba->h;
    const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    image.rgba.resize(rowBytes * rgba->h);
    // SDL allows access to the pixels of some surfaces only between lock and unlock.
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Copied row by row because a surface's pitch may be larger than its row, while the
        // image's rows are packed.
        std::memcpy(&image.rgba[y * rowBytes],
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch, rowBytes);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

// Gives no size even for pictures that decode can read, so here a size comes only from decoding.
std::optional<PictureSize> SdlImageLoader::probe(std::string_view) const { return std::nullopt; }

bool SdlImageLoader::decodesOnTheSpot(std::string_view) const { return false; }

// Agrees with decodesOnTheSpot above: neither offers decoding into a caller's buffer.
bool SdlImageLoader::decodeInto(std::string_view, std::span<std::uint8_t>) const { return false; }

// The RGBA-LZ4 check is left out, as its decoder is not part of this branch.
bool SdlImageLoader::isTruncated(std::string_view bytes) const { return isTruncatedPicture(bytes); }

bool savePng(const Image& image, const std::string& path) {
    // SDL only reads the pixels here, though the wrapping call wants them writable.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    // IMG_SavePNG gives 0 on success. The surface only borrows the image's pixels, so freeing it
    // leaves them alone, and freeing a null one does nothing.
    const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) {
        logError("savePng: cannot write '%s': %s", path.c_str(), SDL_GetError());
    }
    return saved;
}

#endif

std::unique_ptr<SlicedDecode> SdlImageLoader::decodeInSlices([[maybe_unused]] std::string_view bytes) const {
#if defined(TAVOLINE_WEBP_SLICES)
    return decodeWebpInSlices(bytes);
#else
    return nullptr;
#endif
}

// The base is named because this install hides the base's own, which takes the loader to share.
void SdlImageLoader::install() { ImageLoader::install(std::make_shared<SdlImageLoader>()); }

} // namespace eng
