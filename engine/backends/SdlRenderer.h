#pragma once
// The renderer on SDL's 2D render API, into a window or, with no display at all, into an offscreen surface
// through SDL's software renderer (the same bytes on every machine). No SDL headers leak from here.

#include "engine/core/Geometry.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace eng {

class Texture;

class SdlRenderer : public Renderer {
    struct Private {};

public:
    // The window's accelerated renderer, else its software one; null with one log line on failure.
    static std::unique_ptr<SdlRenderer> createForWindow(SDL_Window* window);
    // SDL's software renderer drawing into an RGBA surface of that many pixels; needs no video driver.
    static std::unique_ptr<SdlRenderer> createOffscreen(int width, int height);

    SdlRenderer(Private, std::shared_ptr<SDL_Renderer> renderer, SDL_Surface* target);
    ~SdlRenderer() override;

    // Clears to the clear colour.
    void beginFrame() override;
    void endFrame() override;
    void drawTexturedQuad(const TexturedQuad& quad) override;

    void setClearColor(const Color4B& color) { _clearColor = color; }
    // Pixels.
    Size getOutputSize() const;
    // What has been drawn so far.
    Image readPixels() const;
    // PNG; false with one log line on failure.
    bool saveScreenshot(const std::string& path) const;

    SDL_Renderer* getSdlRenderer() const { return _renderer.get(); }
    // The SDL copy of the texture this renderer draws, made on first use; null with one log line on failure.
    SDL_Texture* sdlTextureFor(Texture& texture);

private:
    struct TextureHandle;
    TextureHandle* handleFor(Texture& texture);
    void drawGeometry(const TexturedQuad& quad, TextureHandle& handle);

    std::shared_ptr<SDL_Renderer> _renderer; // textures' handles watch it, so none outlives it
    SDL_Surface* _target;                    // owned; null when drawing into a window
    Color4B _clearColor{0, 0, 0, 255};
};

} // namespace eng
