// SDL 2D render API backend of the renderer.
// Implements: textured quads with tint (texture colour mod), opacity (alpha mod) and alpha blending; each
// quad with the cheapest call that draws it exactly: SDL_RenderCopy when upright and unmirrored,
// SDL_RenderCopyEx when mirrored or turned, SDL_RenderGeometry only when the transform shears. Offscreen
// drawing on SDL's software renderer, named explicitly, for byte-identical screenshots; PNG screenshots.
// Lacks: clipping, render targets and batching; destinations are snapped to whole pixels.
#include "engine/backends/SdlRenderer.h"

#include "engine/backends/SdlImageLoader.h"
#include "engine/core/Log.h"
#include "engine/render/CopyPlan.h"
#include "engine/render/Texture.h"

#include <cmath>
#include <SDL.h>

namespace eng {

// The SDL copy of one texture, with the modulation last set on it so unchanged tints cost nothing.
struct SdlRenderer::TextureHandle : Texture::Handle {
    std::weak_ptr<SDL_Renderer> owner; // SDL frees a renderer's textures with it
    SDL_Texture* texture = nullptr;
    Color3B color;
    std::uint8_t alpha = 255;

    ~TextureHandle() override {
        if (owner.lock()) {
            SDL_DestroyTexture(texture);
        }
    }

    void modulate(const Color3B& tint, std::uint8_t opacity) {
        if (tint != color) {
            SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
            color = tint;
        }
        if (opacity != alpha) {
            SDL_SetTextureAlphaMod(texture, opacity);
            alpha = opacity;
        }
    }
};

namespace {

// Textures and the offscreen surface share the format SDL's blitters handle fastest.
constexpr Uint32 PIXEL_FORMAT = SDL_PIXELFORMAT_ARGB8888;

std::shared_ptr<SDL_Renderer> share(SDL_Renderer* renderer) {
    return {renderer, [](SDL_Renderer* r) { SDL_DestroyRenderer(r); }};
}

// Snaps edges (not sizes) to whole pixels, so quads that meet in design space meet on screen.
SDL_Rect snapped(const Rect& r) {
    const int left = static_cast<int>(std::lround(r.getMinX()));
    const int top = static_cast<int>(std::lround(r.getMinY()));
    return {left, top, static_cast<int>(std::lround(r.getMaxX())) - left,
            static_cast<int>(std::lround(r.getMaxY())) - top};
}

SDL_RendererFlip flipOf(const CopyPlan& plan) {
    return static_cast<SDL_RendererFlip>((plan.flipX ? SDL_FLIP_HORIZONTAL : 0) |
                                         (plan.flipY ? SDL_FLIP_VERTICAL : 0));
}

SDL_Texture* uploadTexture(SDL_Renderer* renderer, const Image& image) {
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

std::unique_ptr<SdlRenderer> SdlRenderer::createForWindow(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) {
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
    : _renderer(std::move(renderer)), _target(target) {}

SdlRenderer::~SdlRenderer() {
    _renderer.reset();
    SDL_FreeSurface(_target);
}

void SdlRenderer::beginFrame() {
    SDL_SetRenderDrawColor(_renderer.get(), _clearColor.r, _clearColor.g, _clearColor.b, _clearColor.a);
    SDL_RenderClear(_renderer.get());
}

void SdlRenderer::endFrame() { SDL_RenderPresent(_renderer.get()); }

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

SdlRenderer::TextureHandle* SdlRenderer::handleFor(Texture& texture) {
    if (auto* handle = static_cast<TextureHandle*>(texture.getHandle(getId()))) {
        return handle;
    }
    SDL_Texture* uploaded = uploadTexture(_renderer.get(), texture.getImage());
    if (!uploaded) {
        logError("SdlRenderer: cannot upload a %d x %d texture: %s", texture.getPixelsWide(),
                 texture.getPixelsHigh(), SDL_GetError());
        return nullptr;
    }
    auto handle = std::make_unique<TextureHandle>();
    handle->owner = _renderer;
    handle->texture = uploaded;
    TextureHandle* borrowed = handle.get();
    texture.setHandle(getId(), std::move(handle));
    return borrowed;
}

SDL_Texture* SdlRenderer::sdlTextureFor(Texture& texture) {
    TextureHandle* handle = handleFor(texture);
    return handle ? handle->texture : nullptr;
}

void SdlRenderer::drawTexturedQuad(const TexturedQuad& quad) {
    if (quad.isEmpty()) {
        return;
    }
    TextureHandle* handle = handleFor(*quad.texture);
    if (!handle) {
        return;
    }
    const Rect region = quad.textureRegion();
    const std::optional<CopyPlan> plan = CopyPlan::of(quad.regionToWorld(), region.size);
    if (!plan) {
        drawGeometry(quad, *handle);
        return;
    }
    handle->modulate(quad.color, quad.opacity);
    const SDL_Rect source = snapped(region);
    const SDL_Rect destination = snapped(plan->destination);
    if (plan->isPlain()) {
        SDL_RenderCopy(_renderer.get(), handle->texture, &source, &destination);
        return;
    }
    SDL_RenderCopyEx(_renderer.get(), handle->texture, &source, &destination, plan->angle, nullptr,
                     flipOf(*plan));
}

void SdlRenderer::drawGeometry(const TexturedQuad& quad, TextureHandle& handle) {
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
    NeutralModulation neutral(handle.texture);
    SDL_RenderGeometry(_renderer.get(), handle.texture, vertices, 4, INDICES, 6);
}

} // namespace eng
