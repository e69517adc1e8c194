/*
 * Turns UTF-8 text into pictures: SDL_ttf renders each line in white, its alpha becomes a coverage
 * mask, and Canvas::fill paints the masks in the order shadow, outline, fill. render stacks the
 * lines, renderWrapped breaks the text by measured width first, and fittingSize repeats render at
 * falling sizes. The shared instance keeps one open font per size behind a mutex: render and
 * renderWrapped take the lock, while font, renderLine and wrap rely on their caller holding it.
 * SDL_ttf must be initialised before the first text is drawn.
 */
#include "tools/baker/draw/TextRenderer.h"

#include <algorithm>
#include <SDL.h>
#include <SDL_ttf.h>
#include <sstream>
#include <stdexcept>

namespace baker {

namespace {

// The alpha of an ARGB surface rendered by SDL_ttf, as coverage 0..1 per pixel.
std::vector<float> coverageOf(SDL_Surface* surface) {
    // RGBA32 names the byte order in memory whatever the machine's endianness, so alpha is byte 3
    // of each pixel.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    std::vector<float> coverage(static_cast<std::size_t>(converted->w) * converted->h);
    SDL_LockSurface(converted);
    for (int y = 0; y < converted->h; ++y) {
        // Rows are stepped by the pitch because a surface may pad them beyond width * 4 bytes.
        const auto* row = static_cast<const std::uint8_t*>(converted->pixels) + y * converted->pitch;
        for (int x = 0; x < converted->w; ++x) {
            coverage[static_cast<std::size_t>(y) * converted->w + x] = row[x * 4 + 3] / 255.0f;
        }
    }
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    return coverage;
}

struct Mask {
    int width = 0;
    int height = 0;
    std::vector<float> coverage;
};

Mask renderMask(TTF_Font* font, const std::string& text, int outline) {
    TTF_SetFontOutline(font, outline);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    // The font is cached and reused, so the outline is reset at once, before the failure check:
    // otherwise later fills and wrap's measurements would inherit it.
    TTF_SetFontOutline(font, 0);
    if (surface == nullptr) {
        throw std::runtime_error(std::string("cannot render text \"") + text + "\": " + TTF_GetError());
    }
    Mask mask{surface->w, surface->h, coverageOf(surface)};
    SDL_FreeSurface(surface);
    return mask;
}

// Paints a mask into the canvas at (left, top) with a paint that sees canvas coordinates.
void paintMask(Canvas& canvas, const Mask& mask, int left, int top, const Paint& paint) {
    // Capturing the mask by reference works because fill calls the shape only before it returns.
    canvas.fill(
        [&mask, left, top](float x, float y) {
            const int mx = static_cast<int>(x) - left;
            const int my = static_cast<int>(y) - top;
            if (mx < 0 || my < 0 || mx >= mask.width || my >= mask.height) {
                // A distance of 1 gives coverage 0, so nothing is painted outside the mask.
                return 1.0f;
            }
            // Coverage c maps to the distance 0.5 - c that Canvas::fill turns back into c.
            return 0.5f - mask.coverage[static_cast<std::size_t>(my) * mask.width + mx];
        },
        paint,
        {static_cast<float>(left), static_cast<float>(top), static_cast<float>(mask.width),
         static_cast<float>(mask.height)});
}

} // namespace

TextRenderer& TextRenderer::shared() {
    static TextRenderer renderer;
    return renderer;
}

TextRenderer::~TextRenderer() {
    for (auto& [size, font] : _fonts) {
        TTF_CloseFont(font);
    }
}

TTF_Font* TextRenderer::font(int size) {
    // The map owns the fonts until the destructor closes them; callers must not close what they
    // get.
    auto found = _fonts.find(size);
    if (found != _fonts.end()) {
        return found->second;
    }
    TTF_Font* opened = TTF_OpenFont(TAVOLINE_BAKER_FONT, size);
    if (opened == nullptr) {
        throw std::runtime_error(std::string("cannot open the font " TAVOLINE_BAKER_FONT ": ") +
                                 TTF_GetError());
    }
    TTF_SetFontHinting(opened, TTF_HINTING_LIGHT);
    _fonts[size] = opened;
    return opened;
}

art::Picture TextRenderer::renderLine(const std::string& line, const TextStyle& style) {
    TTF_Font* f = font(style.size);
    // SDL_ttf refuses text of zero width, so a space stands in and a blank line keeps its height.
    const Mask fill = renderMask(f, line.empty() ? " " : line, 0);
    // Without an outline this mask carries only the sizes used for the layout below. Its coverage
    // is empty, so it must not be painted.
    const Mask outline = style.outlineWidth > 0 ? renderMask(f, line.empty() ? " " : line, style.outlineWidth)
                                                : Mask{fill.width, fill.height, {}};
    const int shadow = std::max(0, style.shadowOffset);
    // Only the height grows, because the shadow falls straight down.
    Canvas canvas(outline.width, outline.height + shadow);
    // The outlined mask is larger on every side, so the fill is centred in it: 100 wide inside 106
    // starts at 3.
    const int fillLeft = (outline.width - fill.width) / 2;
    const int fillTop = (outline.height - fill.height) / 2;
    const Mask& body = style.outlineWidth > 0 ? outline : fill;
    if (shadow > 0) {
        paintMask(canvas, body, 0, shadow, solid(style.shadow));
    }
    if (style.outlineWidth > 0) {
        paintMask(canvas, outline, 0, 0, solid(style.outline));
    }
    // The gradient spans the letters' cap height rather than the whole line box, so it shows.
    const float glyphTop = fillTop + fill.height * 0.22f;
    // A fill 50 tall starting at 3 gets its gradient from 14 to 43.
    const float glyphBottom = fillTop + fill.height * 0.80f;
    paintMask(canvas, fill, fillLeft, fillTop,
              verticalGradient(style.top, style.bottom, glyphTop, glyphBottom));
    return canvas.take();
}

art::Picture TextRenderer::render(const std::string& text, const TextStyle& style) {
    std::lock_guard lock(_mutex);
    std::vector<art::Picture> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(renderLine(line, style));
    }
    if (lines.size() == 1) {
        return std::move(lines.front());
    }
    // A line skip of 40 with spacing 1.5 gives a step of 60; three lines, the last 46 tall, need 2
    // * 60 + 46 = 166 pixels.
    const int step = static_cast<int>(TTF_FontLineSkip(font(style.size)) * style.lineSpacing);
    int width = 0;
    for (const art::Picture& line : lines) {
        width = std::max(width, line.width);
    }
    const int height = step * static_cast<int>(lines.size() - 1) + lines.back().height;
    Canvas canvas(width, height);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        canvas.draw(lines[i], (width - lines[i].width) / 2.0f,
                    static_cast<float>(step * static_cast<int>(i)));
    }
    return canvas.take();
}

std::vector<std::string> TextRenderer::wrap(const std::string& text, const TextStyle& style, int maxWidth) {
    TTF_Font* f = font(style.size);
    std::vector<std::string> lines;
    std::istringstream paragraphs(text);
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        std::istringstream words(paragraph);
        std::string line;
        for (std::string word; words >> word;) {
            const std::string candidate = line.empty() ? word : line + " " + word;
            int width = 0;
            TTF_SizeUTF8(f, candidate.c_str(), &width, nullptr);
            // The font is measured without its outline, so both sides are added: 194 with an
            // outline of 3 just fits 200. A single word that is too wide stays whole on its own
            // line.
            if (width + 2 * style.outlineWidth > maxWidth && !line.empty()) {
                lines.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
        }
        // This stores the last, unfinished line, and an empty one for a paragraph without words.
        lines.push_back(line);
    }
    return lines;
}

art::Picture TextRenderer::renderWrapped(const std::string& text, const TextStyle& style, int maxWidth) {
    std::string joined;
    {
        // The lock must end with this block: render takes the same non-recursive mutex and would
        // otherwise deadlock.
        std::lock_guard lock(_mutex);
        for (const std::string& line : wrap(text, style, maxWidth)) {
            joined += (joined.empty() ? "" : "\n") + line;
        }
    }
    return render(joined, style);
}

int TextRenderer::fittingSize(const std::string& text, TextStyle style, int maxWidth, int maxHeight) {
    // The style is a copy, so the caller's size stays unchanged. Each try renders the whole text,
    // so outline, shadow and line spacing count towards the fit. A starting size of 6 or less is
    // returned as it is.
    for (; style.size > 6; --style.size) {
        const art::Picture picture = render(text, style);
        if (picture.width <= maxWidth && picture.height <= maxHeight) {
            break;
        }
    }
    return style.size;
}

} // namespace baker
