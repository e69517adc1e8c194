// SDL 2D render API backend of the renderer.
// Implements: a window's accelerated renderer where its display renders on a GPU, else SDL's software one;
// textured quads with tint (texture colour mod), opacity (alpha mod) and alpha blending; each
// quad with the cheapest call that draws it exactly: SDL_RenderCopy when upright and unmirrored,
// SDL_RenderCopyEx when mirrored or turned, SDL_RenderGeometry only when the transform shears. Opaque
// pictures at full opacity are copied without blending. Offscreen drawing on SDL's software renderer,
// named explicitly, for byte-identical screenshots; PNG screenshots.
// On the software renderer, a frame shown at another size than one pixel a design unit, or with bars, is
// drawn at the design size into a canvas of the visible field and scaled into the picture's place in the
// output once, the bars filled around it; unscaled copies that cross the edge of the drawing are clipped
// here, before SDL (which would otherwise scale or blend whole pictures most of which lie off screen);
// copies wholly off screen are skipped. GPUs scale and clip for free: their frames are drawn at the output
// size, clipped to the picture, the bars left as the clear colour.
// Lacks: batching; destinations are snapped to whole pixels.
#include "engine/backends/SdlRenderer.h"

#include "engine/backends/DirectRendering.h"
#include "engine/backends/SdlImageLoader.h"
#include "engine/backends/SdlTexture.h"
#include "engine/core/Log.h"
#include "engine/render/CopyPlan.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <SDL.h>

namespace eng {

namespace {

// The offscreen surface shares the textures' format, the one SDL's blitters handle fastest.
constexpr Uint32 PIXEL_FORMAT = SDL_PIXELFORMAT_ARGB8888;

std::shared_ptr<SDL_Renderer> share(SDL_Renderer* renderer) {
    return {renderer, [](SDL_Renderer* r) { SDL_DestroyRenderer(r); }};
}

bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// std::lround of a float, halves away from zero, without the library call: in double the half is added
// exactly. Far beyond any screen (and NaN) the edge is pinned where nothing is drawn.
int rounded(float value) {
    constexpr int FAR_AWAY = 1 << 30;
    const double magnitude = std::fabs(static_cast<double>(value)) + 0.5;
    const int whole = magnitude < FAR_AWAY ? static_cast<int>(magnitude) : FAR_AWAY;
    return value < 0 ? -whole : whole;
}

// Snaps edges (not sizes) to whole pixels, so quads that meet in design space meet on screen.
SDL_Rect snapped(const Rect& r) {
    const int left = rounded(r.getMinX());
    const int top = rounded(r.getMinY());
    return {left, top, rounded(r.getMaxX()) - left, rounded(r.getMaxY()) - top};
}

SDL_RendererFlip flipOf(const CopyPlan& plan) {
    return static_cast<SDL_RendererFlip>((plan.flipX ? SDL_FLIP_HORIZONTAL : 0) |
                                         (plan.flipY ? SDL_FLIP_VERTICAL : 0));
}

// The screen shape's picture, whose edges are whole pixels already.
SDL_Rect wholePixels(const Rect& r) {
    return {static_cast<int>(r.origin.x), static_cast<int>(r.origin.y), static_cast<int>(r.size.width),
            static_cast<int>(r.size.height)};
}

// Whether a rectangle lies wholly outside the drawing area (origin 0, 0).
bool outside(int left, int top, int right, int bottom, int areaWidth, int areaHeight) {
    return right <= 0 || bottom <= 0 || left >= areaWidth || top >= areaHeight;
}

// Cuts an unscaled copy down to the part inside the drawing area, exactly as SDL's blitter would; false
// when nothing of it is inside.
bool clipUnscaled(SDL_Rect& source, SDL_Rect& destination, int areaWidth, int areaHeight) {
    const int left = std::max(destination.x, 0);
    const int top = std::max(destination.y, 0);
    const int right = std::min(destination.x + destination.w, areaWidth);
    const int bottom = std::min(destination.y + destination.h, areaHeight);
    if (right <= left || bottom <= top) {
        return false;
    }
    source = {source.x + left - destination.x, source.y + top - destination.y, right - left, bottom - top};
    destination = {left, top, right - left, bottom - top};
    return true;
}

// Whether `outer` holds every pixel of `inner`.
bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w &&
           outer.y + outer.h >= inner.y + inner.h;
}

// Whether a destination turned about its centre by any angle would miss the drawing area: half its width
// plus half its height reaches at least as far as its corners can.
bool missesWhenTurned(const SDL_Rect& destination, int areaWidth, int areaHeight) {
    const int reach = (destination.w + destination.h) / 2 + 1;
    const int centreX = destination.x + destination.w / 2;
    const int centreY = destination.y + destination.h / 2;
    return outside(centreX - reach, centreY - reach, centreX + reach, centreY + reach, areaWidth, areaHeight);
}

// Vertex colours tint triangles, so the texture's own modulation is set neutral for them and put back after.
class NeutralModulation {
public:
    explicit NeutralModulation(SDL_Texture* texture) : _texture(texture) {
        SDL_GetTextureColorMod(texture, &_r, &_g, &_b);
        SDL_GetTextureAlphaMod(texture, &_a);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    ~NeutralModulation() {
        SDL_SetTextureColorMod(_texture, _r, _g, _b);
        SDL_SetTextureAlphaMod(_texture, _a);
    }
    NeutralModulation(const NeutralModulation&) = delete;
    NeutralModulation& operator=(const NeutralModulation&) = delete;

private:
    SDL_Texture* _texture;
    Uint8 _r = 255, _g = 255, _b = 255, _a = 255;
};

} // namespace

void SdlRenderer::CanvasDeleter::operator()(SDL_Texture* canvas) const { SDL_DestroyTexture(canvas); }

std::unique_ptr<SdlRenderer> SdlRenderer::createForWindow(SDL_Window* window) {
    // A renderer named in SDL's hint (SDL_RENDER_DRIVER) is SDL's to pick.
    const bool gpu = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr || displayRendersDirectly(window);
    SDL_Renderer* renderer = gpu ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) {
        // Else SDL would present the software renderer's window surface through GL after all.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        logError("SdlRenderer: cannot create a renderer for the window: %s", SDL_GetError());
        return nullptr;
    }
    return std::make_unique<SdlRenderer>(Private{}, share(renderer), nullptr);
}

std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreen(int width, int height) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, PIXEL_FORMAT);
    SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    if (!renderer) {
        logError("SdlRenderer: cannot create a %d x %d offscreen renderer: %s", width, height,
                 SDL_GetError());
        SDL_FreeSurface(target);
        return nullptr;
    }
    return std::make_unique<SdlRenderer>(Private{}, share(renderer), target);
}

SdlRenderer::SdlRenderer(Private, std::shared_ptr<SDL_Renderer> renderer, SDL_Surface* target)
    : _renderer(std::move(renderer)), _target(target), _software(isSoftware(_renderer.get())) {}

SdlRenderer::~SdlRenderer() {
    _canvas.reset();
    _renderer.reset();
    SDL_FreeSurface(_target);
}

AffineTransform SdlRenderer::beginFrame(const ScreenShape& shape) {
    SDL_Renderer* renderer = _renderer.get();
    _picture = shape.getPicture();
    _hasBars = shape.hasBars();
    _frameWidth = static_cast<int>(shape.getFrameSize().width);
    _frameHeight = static_cast<int>(shape.getFrameSize().height);
    // One pixel a unit: the visible field in design units, a partly visible column included.
    const Size visible = shape.getVisibleSize();
    const int canvasWidth = static_cast<int>(std::ceil(visible.width - 1e-3f));
    const int canvasHeight = static_cast<int>(std::lround(visible.height));
    // Drawn on the canvas, nothing reaches the bars: the canvas is the visible field.
    _drawingOnCanvas =
        _software && (shape.getPixelsPerUnit() != 1 || _hasBars) && useCanvas(canvasWidth, canvasHeight);
    // The output is the target between frames (endFrame() puts it back).
    if (_drawingOnCanvas) {
        SDL_SetRenderTarget(renderer, _canvas.get());
    }
    // Nearly every frame begins with an opaque picture over the whole drawing (the run's far background, a
    // screen's own), which makes a clear of SDL's pixel loops wasted work: the software renderer clears
    // only when the first copy leaves something uncovered. Bars drawn by the clear are cleared for.
    _clearOwed = _software && (_drawingOnCanvas || !_hasBars);
    if (!_clearOwed) {
        clearDrawing();
    }
    if (_drawingOnCanvas) {
        _drawWidth = canvasWidth;
        _drawHeight = canvasHeight;
        return {1, 0, 0, -1, 0, static_cast<float>(canvasHeight)};
    }
    SDL_GetRendererOutputSize(renderer, &_drawWidth, &_drawHeight);
    // The clear above has drawn the bars; the frame stays inside the picture.
    applyFrameClip();
    return Renderer::beginFrame(shape);
}

bool SdlRenderer::useCanvas(int width, int height) {
    int canvasWidth = 0;
    int canvasHeight = 0;
    if (_canvas && SDL_QueryTexture(_canvas.get(), nullptr, nullptr, &canvasWidth, &canvasHeight) == 0 &&
        canvasWidth == width && canvasHeight == height) {
        return true;
    }
    _canvas.reset(SDL_CreateTexture(_renderer.get(), PIXEL_FORMAT, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!_canvas) {
        // Drawn at the output size instead: slower, never wrong.
        logWarning("SdlRenderer: no %d x %d canvas, drawing at the output size: %s", width, height,
                   SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(_canvas.get(), SDL_BLENDMODE_NONE);
    return true;
}

void SdlRenderer::clearDrawing() {
    // SDL's clear keeps to the clip: a clear owed until a clipped node's first picture clears it all.
    const bool clipped = getClip().has_value();
    if (clipped) {
        SDL_RenderSetClipRect(_renderer.get(), nullptr);
    }
    SDL_SetRenderDrawColor(_renderer.get(), _clearColor.r, _clearColor.g, _clearColor.b, _clearColor.a);
    SDL_RenderClear(_renderer.get());
    if (clipped) {
        applyFrameClip();
    }
}

void SdlRenderer::settleClear(const TexturedQuad& quad, const SdlTexture& texture,
                              const std::optional<CopyPlan>& plan) {
    _clearOwed = false;
    // An upright copy of an opaque picture at full opacity overwrites every pixel of its destination,
    // whether scaled or not, unless a clip keeps it from some.
    const bool coversDrawing = !getClip() && plan && plan->isPlain() && texture.isOpaque() &&
                               quad.opacity == 255 &&
                               contains(snapped(plan->destination), {0, 0, _drawWidth, _drawHeight});
    if (!coversDrawing) {
        clearDrawing();
    }
}

void SdlRenderer::endFrame() {
    if (_clearOwed) {
        clearDrawing();
        _clearOwed = false;
    }
    if (_drawingOnCanvas) {
        showCanvas();
        _drawingOnCanvas = false;
    } else if (_hasBars) {
        SDL_RenderSetClipRect(_renderer.get(), nullptr);
    }
    SDL_RenderPresent(_renderer.get());
}

// SDL's own stretch takes a pixel at a time; the scaler copies repeated rows whole and is several times
// faster. It writes straight into the software renderer's output: the offscreen surface, or the window
// surface SDL's software renderer itself draws into and presents. Any other output takes SDL's stretch.
void SdlRenderer::showCanvas() {
    SDL_Renderer* renderer = _renderer.get();
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    SDL_Surface* output = _target ? _target : (window ? SDL_GetWindowSurface(window) : nullptr);
    // The picture's place was worked out for the frame size the director knows; an output not yet resized
    // to it (a window's surface lags its resize) takes SDL's stretch, which clips.
    const bool direct = output && output->w == _frameWidth && output->h == _frameHeight &&
                        output->format->BytesPerPixel == 4 && output->format->Rmask == 0x00FF0000 &&
                        output->format->Gmask == 0x0000FF00 && output->format->Bmask == 0x000000FF;
    _canvasPixels.resize(static_cast<std::size_t>(_drawWidth) * _drawHeight);
    const SDL_Rect picture = wholePixels(_picture);
    // Reading the canvas also runs the drawing SDL has queued for it.
    if (!direct ||
        SDL_RenderReadPixels(renderer, nullptr, PIXEL_FORMAT, _canvasPixels.data(), _drawWidth * 4) != 0) {
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_SetRenderDrawColor(renderer, _clearColor.r, _clearColor.g, _clearColor.b, _clearColor.a);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, _canvas.get(), nullptr, &picture);
        return;
    }
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_LockSurface(output);
    if (_hasBars) {
        drawBars(output);
    }
    auto* pictureCorner = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(output->pixels) +
                                                           picture.y * output->pitch) +
                          picture.x;
    _scaler.scale({_canvasPixels.data(), _drawWidth, _drawHeight, _drawWidth * 4},
                  {pictureCorner, picture.w, picture.h, output->pitch});
    SDL_UnlockSurface(output);
}

// Written straight into the output like the scaled canvas, so nothing SDL has queued can come after it.
void SdlRenderer::drawBars(SDL_Surface* output) const {
    const Uint32 colour =
        SDL_MapRGBA(output->format, _clearColor.r, _clearColor.g, _clearColor.b, _clearColor.a);
    const SDL_Rect picture = wholePixels(_picture);
    const SDL_Rect bars[] = {
        {0, 0, output->w, picture.y},
        {0, picture.y + picture.h, output->w, output->h - picture.y - picture.h},
        {0, picture.y, picture.x, picture.h},
        {picture.x + picture.w, picture.y, output->w - picture.x - picture.w, picture.h},
    };
    for (const SDL_Rect& bar : bars) {
        if (bar.w > 0 && bar.h > 0) {
            SDL_FillRect(output, &bar, colour);
        }
    }
}

Size SdlRenderer::getOutputSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_renderer.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Image SdlRenderer::readPixels() const {
    const Size size = getOutputSize();
    Image image;
    image.width = static_cast<int>(size.width);
    image.height = static_cast<int>(size.height);
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    if (SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                             image.width * 4) != 0) {
        logError("SdlRenderer: cannot read the drawn pixels: %s", SDL_GetError());
        return {};
    }
    return image;
}

bool SdlRenderer::saveScreenshot(const std::string& path) const {
    const Image image = readPixels();
    return !image.empty() && savePng(image, path);
}

SdlTexture* SdlRenderer::handleFor(Texture& texture) {
    if (auto* handle = static_cast<SdlTexture*>(texture.getHandle(getId()))) {
        return handle;
    }
    // An awaited picture is drawn once its file has come; one that could not be decoded has said so once,
    // and draws nothing, frame after frame.
    if (texture.isWithoutPixels()) {
        return nullptr;
    }
    std::unique_ptr<SdlTexture> uploaded = SdlTexture::upload(_renderer, texture, _software);
    if (!uploaded) {
        return nullptr;
    }
    SdlTexture* borrowed = uploaded.get();
    texture.setHandle(getId(), std::move(uploaded));
    return borrowed;
}

SDL_Texture* SdlRenderer::sdlTextureFor(Texture& texture) {
    SdlTexture* handle = handleFor(texture);
    return handle ? handle->get() : nullptr;
}

void SdlRenderer::applyFrameClip() {
    SDL_Renderer* renderer = _renderer.get();
    const bool onPicture = _hasBars && !_drawingOnCanvas;
    const std::optional<Rect>& clip = getClip();
    _clipShutsAll = false;
    if (!clip && !onPicture) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    SDL_Rect area = clip ? snapped(*clip) : wholePixels(_picture);
    const SDL_Rect picture = wholePixels(_picture);
    if (clip && onPicture && !SDL_IntersectRect(&area, &picture, &area)) {
        area.w = 0;
    }
    // SDL takes an empty rectangle for no clip at all: drawTexturedQuad() draws nothing instead.
    _clipShutsAll = area.w <= 0 || area.h <= 0;
    if (!_clipShutsAll) {
        SDL_RenderSetClipRect(renderer, &area);
    }
}

void SdlRenderer::clipChanged() { applyFrameClip(); }

void SdlRenderer::drawTexturedQuad(const TexturedQuad& quad) {
    if (quad.isEmpty() || _clipShutsAll) {
        return;
    }
    SdlTexture* texture = handleFor(*quad.texture);
    if (!texture) {
        return;
    }
    const std::optional<CopyPlan> plan = quad.copyPlan();
    if (_clearOwed) {
        settleClear(quad, *texture, plan);
    }
    if (plan) {
        drawCopy(quad, *texture, *plan);
    } else {
        drawGeometry(quad, *texture);
    }
}

void SdlRenderer::drawCopy(const TexturedQuad& quad, SdlTexture& texture, const CopyPlan& plan) {
    texture.modulate(quad.color, quad.opacity);
    const Rect region = quad.textureRegion();
    SDL_Rect source = quad.textureRectOnWholePixels ? wholePixels(region) : snapped(region);
    SDL_Rect destination = snapped(plan.destination);
    if (!plan.isPlain()) {
        texture.blend(true);
        if (!missesWhenTurned(destination, _drawWidth, _drawHeight)) {
            SDL_RenderCopyEx(_renderer.get(), texture.get(), &source, &destination, plan.angle, nullptr,
                             flipOf(plan));
        }
        return;
    }
    texture.blend(!texture.isOpaque() || quad.opacity != 255);
    if (!_software) {
        SDL_RenderCopy(_renderer.get(), texture.get(), &source, &destination);
        return;
    }
    const bool unscaled = source.w == destination.w && source.h == destination.h;
    // A scaled copy that crosses the edge stays whole: cutting it would move the pixels SDL's scaling
    // picks. Only the software renderer's pixel loops gain from the cut.
    const bool inside = unscaled ? clipUnscaled(source, destination, _drawWidth, _drawHeight)
                                 : !outside(destination.x, destination.y, destination.x + destination.w,
                                            destination.y + destination.h, _drawWidth, _drawHeight);
    if (inside) {
        SDL_RenderCopy(_renderer.get(), texture.get(), &source, &destination);
    }
}

void SdlRenderer::drawGeometry(const TexturedQuad& quad, SdlTexture& texture) {
    const Rect region = quad.textureRegion();
    const AffineTransform toOutput = quad.regionToWorld();
    const float textureWidth = static_cast<float>(quad.texture->getPixelsWide());
    const float textureHeight = static_cast<float>(quad.texture->getPixelsHigh());
    const SDL_Color color{quad.color.r, quad.color.g, quad.color.b, quad.opacity};
    const Vec2 corners[4] = {
        {0, 0}, {region.size.width, 0}, {region.size.width, region.size.height}, {0, region.size.height}};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 output = toOutput.apply(corners[i]);
        vertices[i].position = {output.x, output.y};
        vertices[i].color = color;
        vertices[i].tex_coord = {(region.origin.x + corners[i].x) / textureWidth,
                                 (region.origin.y + corners[i].y) / textureHeight};
    }
    static constexpr int INDICES[6] = {0, 1, 2, 0, 2, 3};
    texture.blend(true);
    NeutralModulation neutral(texture.get());
    SDL_RenderGeometry(_renderer.get(), texture.get(), vertices, 4, INDICES, 6);
}

} // namespace eng
