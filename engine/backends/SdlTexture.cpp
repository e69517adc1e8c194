#include "engine/backends/SdlTexture.h"

#include "engine/core/Log.h"

#include <SDL.h>

namespace eng {

namespace {

// SDL's blitters handle this format fastest; the software renderer's target has it too.
constexpr Uint32 PIXEL_FORMAT = SDL_PIXELFORMAT_ARGB8888;

bool everyPixelOpaque(const Image& image) {
    for (std::size_t alpha = 3; alpha < image.rgba.size(); alpha += 4) {
        if (image.rgba[alpha] != 255) {
            return false;
        }
    }
    return true;
}

SDL_Texture* createTexture(SDL_Renderer* renderer, const Image& image) {
    SDL_Surface* rgba =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* converted = rgba ? SDL_ConvertSurfaceFormat(rgba, PIXEL_FORMAT, 0) : nullptr;
    SDL_FreeSurface(rgba);
    SDL_Texture* texture = converted ? SDL_CreateTexture(renderer, PIXEL_FORMAT, SDL_TEXTUREACCESS_STATIC,
                                                         image.width, image.height)
                                     : nullptr;
    if (texture) {
        SDL_UpdateTexture(texture, nullptr, converted->pixels, converted->pitch);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    SDL_FreeSurface(converted);
    return texture;
}

} // namespace

std::unique_ptr<SdlTexture> SdlTexture::upload(const std::shared_ptr<SDL_Renderer>& renderer,
                                               const Image& image) {
    SDL_Texture* texture = image.empty() ? nullptr : createTexture(renderer.get(), image);
    if (!texture) {
        logError("SdlRenderer: cannot upload a %d x %d texture: %s", image.width, image.height,
                 SDL_GetError());
        return nullptr;
    }
    return std::make_unique<SdlTexture>(renderer, texture, everyPixelOpaque(image));
}

SdlTexture::SdlTexture(std::weak_ptr<SDL_Renderer> owner, SDL_Texture* texture, bool opaque)
    : _owner(std::move(owner)), _texture(texture), _opaque(opaque) {}

SdlTexture::~SdlTexture() {
    if (_owner.lock()) {
        SDL_DestroyTexture(_texture);
    }
}

void SdlTexture::modulate(const Color3B& tint, std::uint8_t opacity) {
    if (tint != _color) {
        SDL_SetTextureColorMod(_texture, tint.r, tint.g, tint.b);
        _color = tint;
    }
    if (opacity != _alpha) {
        SDL_SetTextureAlphaMod(_texture, opacity);
        _alpha = opacity;
    }
}

void SdlTexture::blend(bool on) {
    if (on != _blending) {
        SDL_SetTextureBlendMode(_texture, on ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        _blending = on;
    }
}

} // namespace eng
