#include "engine/backends/SdlTexture.h"

#include "engine/core/Log.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <SDL.h>

namespace eng {

namespace {

// SDL's software blitters handle this format fastest; the software renderer's output has it too.
constexpr Uint32 SOFTWARE_FORMAT = SDL_PIXELFORMAT_ARGB8888;

bool everyPixelOpaque(const Image& image) {
    for (std::size_t alpha = 3; alpha < image.rgba.size(); alpha += 4) {
        if (image.rgba[alpha] != 255) {
            return false;
        }
    }
    return true;
}

// RGBA bytes into the software format's words, 0xAARRGGBB: read as little-endian words they are
// 0xAABBGGRR, so red and blue trade places. One pass a row, which also finds whether every pixel is
// opaque; SDL_ConvertPixels takes the same words pixel by pixel, and a second pass looked at the alphas.
bool convertToSoftwareFormat(const Image& image, void* pixels, int pitch) {
    static_assert(std::endian::native == std::endian::little, "pixels are read as little-endian words");
    std::uint32_t alphas = 0xFF000000u;
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* from = image.rgba.data() + static_cast<std::size_t>(y) * rowBytes;
        auto* to = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) +
                                                    static_cast<std::ptrdiff_t>(y) * pitch);
        for (int x = 0; x < image.width; ++x) {
            std::uint32_t word = 0;
            std::memcpy(&word, from + static_cast<std::size_t>(x) * 4, 4);
            to[x] = (word & 0xFF00FF00u) | (word >> 16 & 0xFFu) | (word & 0xFFu) << 16;
            alphas &= word;
        }
    }
    return alphas == 0xFF000000u;
}

// The software renderer's texture is a surface it locks without a copy: the pixels are converted
// straight into it. Null when SDL cannot make it.
SDL_Texture* createSoftwareTexture(SDL_Renderer* renderer, const Image& image, bool& opaque) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SOFTWARE_FORMAT, SDL_TEXTUREACCESS_STREAMING, image.width, image.height);
    void* pixels = nullptr;
    int pitch = 0;
    if (texture && SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    if (texture) {
        opaque = convertToSoftwareFormat(image, pixels, pitch);
        SDL_UnlockTexture(texture);
    }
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
                                               const Image& image, bool software) {
    SDL_Texture* texture = nullptr;
    bool opaque = false;
    if (!image.empty() && software) {
        texture = createSoftwareTexture(renderer.get(), image, opaque);
    } else if (!image.empty()) {
        texture = createGpuTexture(renderer.get(), image);
        opaque = everyPixelOpaque(image);
    }
    if (!texture) {
        logError("SdlRenderer: cannot upload a %d x %d texture: %s", image.width, image.height,
                 SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return std::make_unique<SdlTexture>(renderer, texture, opaque);
}

SdlTexture::SdlTexture(std::weak_ptr<SDL_Renderer> owner, SDL_Texture* texture, bool opaque)
    : _owner(std::move(owner)), _texture(texture), _opaque(opaque) {}

SdlTexture::~SdlTexture() {
    if (_owner.lock()) {
        SDL_DestroyTexture(_texture);
    }
}

void SdlTexture::setModulation(const Color3B& tint, std::uint8_t opacity) {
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
