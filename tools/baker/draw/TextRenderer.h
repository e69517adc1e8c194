// Words drawn with the baker's bold font: a gradient fill inside a dark outline, with an optional drop
// shadow, the look of every caption and button label. FreeType is not safe across threads, so every call
// holds one lock; text is a small share of the bake.
#pragma once

#include "tools/baker/draw/Canvas.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

struct _TTF_Font;

namespace baker {

struct TextStyle {
    int size = 32;                  // font size in pixels
    Color top = {255, 255, 255};    // fill at the top of the letters
    Color bottom = {255, 255, 255}; // fill at the bottom of the letters
    Color outline = {43, 30, 58};
    int outlineWidth = 3; // pixels; 0 draws no outline
    int shadowOffset = 0; // pixels down; 0 draws no shadow
    Color shadow = {0, 0, 0, 110};
    float lineSpacing = 1.05f; // multiple of the font's line height, for several lines
};

class TextRenderer {
public:
    static TextRenderer& shared();

    // Every line ('\n' separated) centred under the previous one.
    art::Picture render(const std::string& text, const TextStyle& style);
    // The same, broken into lines no wider than `maxWidth` pixels at the words' spaces.
    art::Picture renderWrapped(const std::string& text, const TextStyle& style, int maxWidth);
    // The largest size not above `style.size` at which the text fits `maxWidth` x `maxHeight`.
    int fittingSize(const std::string& text, TextStyle style, int maxWidth, int maxHeight);

    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

private:
    TextRenderer() = default;
    ~TextRenderer();

    _TTF_Font* font(int size);
    art::Picture renderLine(const std::string& line, const TextStyle& style);
    std::vector<std::string> wrap(const std::string& text, const TextStyle& style, int maxWidth);

    std::mutex _mutex;
    std::map<int, _TTF_Font*> _fonts;
};

} // namespace baker
