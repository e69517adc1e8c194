#include "engine/backends/SdlTexture.h"

#include "engine/core/Log.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <SDL.h>
#include <span>

namespace eng {

namespace {

// SDL's software blitters handle this format fastest; the software renderer's output has it too.
constexpr Uint32 SOFTWARE_FORMAT = SDL_PIXELFORMAT_ARGB8888;

bool everyPixelOpaque(const Image& image) {
    // Alpha is every fourth byte: a 2 x 1 picture has 8 bytes, and 3 and 7 are checked.
    for (std::size_t alpha = 3; alpha < image.rgba.size(); alpha += 4) {
        if (image.rgba[alpha] != 255) {
            return false;
        }
    }
    return true;
}

// RGBA bytes into the software format's words, 0xAARRGGBB, where they stand: read as little-endian words
// they are 0xAABBGGRR, so red and blue trade places. One pass, which also finds whether every pixel is
// opaque; SDL_ConvertPixels takes the same words pixel by pixel, and a second pass looked at the alphas.
bool convertToSoftwareFormat(std::span<std::uint8_t> pixels) {
    static_assert(std::endian::native == std::endian::little, "pixels are read as little-endian words");
    std::uint32_t alphas = 0xFF000000u;
    for (std::size_t at = 0; at + 4 <= pixels.size(); at += 4) {
        std::uint32_t word = 0;
        std::memcpy(&word, pixels.data() + at, 4);
        alphas &= word;
        word = (word & 0xFF00FF00u) | (word >> 16 & 0xFFu) | (word & 0xFFu) << 16;
        std::memcpy(pixels.data() + at, &word, 4);
    }
    return alphas == 0xFF000000u;
}

// The software renderer's texture is a surface it locks without a copy: the picture's pixels are decoded
// (or copied) straight into it and converted there, so the first frame's pictures make no buffer of their
// own only to let it go. Null when SDL cannot make it, or, `noPixels` set, when the picture has none to
// give (it has said so itself).
SDL_Texture* createSoftwareTexture(SDL_Renderer* renderer, const Texture& picture, bool& opaque,
                                   bool& noPixels) {
    const int width = picture.getPixelsWide();
    const int height = picture.getPixelsHigh();
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SOFTWARE_FORMAT, SDL_TEXTUREACCESS_STREAMING, width, height);
    void* pixels = nullptr;
    int pitch = 0;
    // SDL's surfaces of four-byte pixels have rows without padding, the picture's own layout.
    if (texture && (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0 || pitch != width * 4)) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    if (!texture) {
        return nullptr;
    }
    const std::span<std::uint8_t> bytes(static_cast<std::uint8_t*>(pixels),
                                        static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                                            4);
    if (!picture.copyPixelsInto(bytes)) {
        SDL_UnlockTexture(texture);
        SDL_DestroyTexture(texture);
        noPixels = true;
        return nullptr;
    }
    opaque = convertToSoftwareFormat(bytes);
    SDL_UnlockTexture(texture);
    return texture;
}

// A GPU takes the bytes as they are; a locked texture would keep a second copy in memory.
SDL_Texture* createGpuTexture(SDL_Renderer* renderer, const Image& image) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             image.width, image.height);
    if (texture && SDL_UpdateTexture(texture, nullptr, image.rgba.data(), image.width * 4) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    return texture;
}

} // namespace

std::unique_ptr<SdlTexture> SdlTexture::upload(const std::shared_ptr<SDL_Renderer>& renderer,
                                               const Texture& picture, bool software) {
    SDL_Texture* texture = nullptr;
    bool opaque = false;
    bool noPixels = false;
    if (software) {
        texture = createSoftwareTexture(renderer.get(), picture, opaque, noPixels);
    } else if (const Image& image = picture.getImage(); !image.empty()) {
        texture = createGpuTexture(renderer.get(), image);
        opaque = everyPixelOpaque(image);
    } else {
        noPixels = true;
    }
    if (noPixels) {
        return nullptr;
    }
    if (!texture) {
        logError("SdlRenderer: cannot upload a %d x %d texture: %s", picture.getPixelsWide(),
                 picture.getPixelsHigh(), SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return std::make_unique<SdlTexture>(renderer, texture, opaque);
}

SdlTexture::SdlTexture(std::weak_ptr<SDL_Renderer> owner, SDL_Texture* texture, bool opaque)
    : _owner(std::move(owner)), _texture(texture), _opaque(opaque) {}

SdlTexture::~SdlTexture() {
    // An expired owner means the renderer is gone and freed its textures, so destroying this one
    // again would touch freed memory.
    if (_owner.lock()) {
        SDL_DestroyTexture(_texture);
    }
}

void SdlTexture::setModulation(const Color3B& tint, std::uint8_t opacity) {
    // Compared separately: going from opacity 255 to 128 under the same tint costs one SDL call.
    if (tint != _color) {
        SDL_SetTextureColorMod(_texture, tint.r, tint.g, tint.b);
        _color = tint;
    }
    if (opacity != _alpha) {
        SDL_SetTextureAlphaMod(_texture, opacity);
        _alpha = opacity;
    }
}

void SdlTexture::setBlending(bool on) {
    SDL_SetTextureBlendMode(_texture, on ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    _blending = on;
}

} // namespace eng
