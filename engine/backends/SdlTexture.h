#pragma once
// The SDL copy of one texture, as one renderer draws it. It remembers the modulation and blending last
// set on it, so a quad that changes neither costs no SDL call, and whether every pixel is opaque, checked
// once at upload: an opaque picture drawn at full opacity is copied, not blended.
// No SDL headers leak from here.

#include "engine/core/Geometry.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class SdlTexture : public Texture::Handle {
public:
    // The picture uploaded to the renderer (SDL's software one when `software`) in the pixel format it
    // draws fastest; null with one log line when SDL fails, null alone when the picture has no pixels to
    // give (it has said so). SDL frees its textures with their renderer.
    static std::unique_ptr<SdlTexture> upload(const std::shared_ptr<SDL_Renderer>& renderer,
                                              const Texture& picture, bool software);

    SdlTexture(std::weak_ptr<SDL_Renderer> owner, SDL_Texture* texture, bool opaque);
    ~SdlTexture() override;
    SdlTexture(const SdlTexture&) = delete;
    SdlTexture& operator=(const SdlTexture&) = delete;

    SDL_Texture* get() const { return _texture; }
    bool isOpaque() const { return _opaque; }

    // Inline: every quad drawn asks, and nearly always nothing changes.
    void modulate(const Color3B& tint, std::uint8_t opacity) {
        if (tint != _color || opacity != _alpha) {
            setModulation(tint, opacity);
        }
    }
    // Blending on or off; off only draws right when every pixel drawn is opaque.
    void blend(bool on) {
        if (on != _blending) {
            setBlending(on);
        }
    }

private:
    void setModulation(const Color3B& tint, std::uint8_t opacity);
    void setBlending(bool on);

    std::weak_ptr<SDL_Renderer> _owner;
    SDL_Texture* _texture;
    bool _opaque;
    Color3B _color;
    std::uint8_t _alpha = 255;
    bool _blending = true;
};

} // namespace eng
