// Image loader backend: libpng and libjpeg-turbo for PNG and JPEG, SDL_image for the rest.
// Implements: decoding from memory with conversion to RGBA32, and PNG writing (IMG_SavePNG).
// Lacks: animated pictures (only the first frame) and colour profiles (pixels are taken as they are stored).
#include "engine/backends/SdlImageLoader.h"

#include "engine/backends/PictureTruncation.h"
#include "engine/core/Log.h"

#include <cstring>
#include <SDL.h>
#include <SDL_image.h>

#if defined(TAVOLINE_DIRECT_DECODERS)
#include "engine/backends/JpegDecoding.h"
#include "engine/backends/PngDecoding.h"
#endif

namespace eng {

namespace {

std::optional<Image> decodeWithSdlImage(std::string_view bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* decoded = stream ? IMG_Load_RW(stream, 1) : nullptr;
    if (!decoded) {
        return std::nullopt;
    }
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
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&image.rgba[y * rowBytes],
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch, rowBytes);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

} // namespace

#if defined(TAVOLINE_DIRECT_DECODERS)

std::optional<Image> SdlImageLoader::decode(std::string_view bytes) const {
    if (pngSize(bytes)) {
        return decodePng(bytes);
    }
    if (jpegSize(bytes)) {
        return decodeJpeg(bytes);
    }
    return decodeWithSdlImage(bytes);
}

std::optional<PictureSize> SdlImageLoader::probe(std::string_view bytes) const {
    if (std::optional<PictureSize> size = pngSize(bytes)) {
        return size;
    }
    return jpegSize(bytes);
}

#else

// Without libpng and libjpeg-turbo every picture is SDL_image's, decoded at once on the caller's thread.
std::optional<Image> SdlImageLoader::decode(std::string_view bytes) const {
    return decodeWithSdlImage(bytes);
}

std::optional<PictureSize> SdlImageLoader::probe(std::string_view) const { return std::nullopt; }

#endif

bool SdlImageLoader::isTruncated(std::string_view bytes) const { return isTruncatedPicture(bytes); }

void SdlImageLoader::install() { ImageLoader::install(std::make_shared<SdlImageLoader>()); }

bool savePng(const Image& image, const std::string& path) {
    // SDL only reads the pixels here, though the wrapping call wants them writable.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) {
        logError("savePng: cannot write '%s': %s", path.c_str(), SDL_GetError());
    }
    return saved;
}

} // namespace eng
