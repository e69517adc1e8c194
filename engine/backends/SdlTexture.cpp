/*
 * Makes the SDL texture for a picture and applies the tint, opacity and blending it is drawn with.
 * upload() picks a streaming texture for the software renderer or a static one for a GPU, fills
 * it, and hands it over with the result of the opacity scan. The header's modulate() and blend()
 * call the setters here only when a value differs from the remembered one. Whoever changes the SDL
 * texture directly must therefore put its state back, or later draws skip a call they need.
 */
#include "engine/backends/SdlTexture.h"

#include "engine/core/Log.h"

#include <SDL.h>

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

// The software renderer's texture is a surface it locks without a copy: the pixels are converted
// straight into it.
SDL_Texture* createSoftwareTexture(SDL_Renderer* renderer, const Image& image) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SOFTWARE_FORMAT, SDL_TEXTUREACCESS_STREAMING, image.width, image.height);
    void* pixels = nullptr;
    int pitch = 0;
    // Rows are written pitch bytes apart, as the lock reports, which need not equal width * 4.
    if (texture && (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0 ||
                    SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                                      image.width * 4, SOFTWARE_FORMAT, pixels, pitch) != 0)) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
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
                                               const Image& image, bool software) {
    SDL_Texture* texture = nullptr;
    if (!image.empty()) {
        texture =
            software ? createSoftwareTexture(renderer.get(), image) : createGpuTexture(renderer.get(), image);
    }
    if (!texture) {
        logError("SdlRenderer: cannot upload a %d x %d texture: %s", image.width, image.height,
                 SDL_GetError());
        return nullptr;
    }
    // Matches _blending's initial true: blend(true) on a new handle makes no SDL call.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return std::make_unique<SdlTexture>(renderer, texture, everyPixelOpaque(image));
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
