#pragma once
// The renderer on SDL's 2D render API, into a window or, with no display at all, into an offscreen surface
// through SDL's software renderer (the same bytes on every machine). No SDL headers leak from here.

#include "engine/core/Geometry.h"
#include "engine/core/Renderer.h"
#include "engine/render/Image.h"
#include "engine/render/NearestScaler.h"
#include "engine/render/TexturedQuad.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace eng {

class SdlTexture;
class Texture;
struct CopyPlan;

class SdlRenderer : public Renderer {
    struct Private {};

public:
    // The window's accelerated renderer, else its software one; null with one log line on failure.
    static std::unique_ptr<SdlRenderer> createForWindow(SDL_Window* window);
    // SDL's software renderer drawing into an RGBA surface of that many pixels; needs no video driver.
    static std::unique_ptr<SdlRenderer> createOffscreen(int width, int height);

    SdlRenderer(Private, std::shared_ptr<SDL_Renderer> renderer, SDL_Surface* target);
    ~SdlRenderer() override;

    // Clears the output to the clear colour, which is also the bars' colour (the software renderer skips
    // the clear when the frame's first copy covers the whole drawing opaquely). The software renderer draws
    // a frame that is not at one pixel a design unit, or has bars, at the design size into a canvas that
    // endFrame() scales into the picture's place at once; a GPU draws at the output size, clipped to the
    // picture.
    AffineTransform beginFrame(const ScreenShape& shape) override;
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
    struct CanvasDeleter {
        void operator()(SDL_Texture* canvas) const;
    };

    SdlTexture* handleFor(Texture& texture);
    bool useCanvas(int width, int height);
    void showCanvas();
    void drawBars(SDL_Surface* output) const;
    void clearDrawing();
    // Clears what the first quad of the frame will not cover.
    void settleClear(const TexturedQuad& quad, const SdlTexture& texture,
                     const std::optional<CopyPlan>& plan);
    void drawCopy(const TexturedQuad& quad, SdlTexture& texture, const CopyPlan& plan);
    void drawGeometry(const TexturedQuad& quad, SdlTexture& texture);
    void clipChanged() override;
    // The area every drawing of this frame keeps to: the picture when the output has bars around it.
    void applyFrameClip();

    std::shared_ptr<SDL_Renderer> _renderer;             // textures' handles watch it, so none outlives it
    SDL_Surface* _target;                                // owned; null when drawing into a window
    bool _software;                                      // SDL's own pixel loops, not a GPU
    std::unique_ptr<SDL_Texture, CanvasDeleter> _canvas; // the design-size frame, when scaled once
    bool _drawingOnCanvas = false;
    bool _clearOwed = false; // the frame's clear waits for its first quad
    Rect _picture;           // output pixels, origin top left: where this frame shows; the rest is bars
    bool _hasBars = false;
    bool _clipShutsAll = false; // the clip in force lets no pixel through
    int _frameWidth = 0;        // the output size the picture's place was worked out for
    int _frameHeight = 0;
    int _drawWidth = 0; // the pixels this frame draws into: the canvas or the output
    int _drawHeight = 0;
    std::vector<std::uint32_t> _canvasPixels; // the canvas read back, to be scaled onto the output
    NearestScaler _scaler;
    Color4B _clearColor{0, 0, 0, 255};
};

} // namespace eng
