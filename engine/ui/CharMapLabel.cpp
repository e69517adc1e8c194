/*
 * Draws a line of text as equal-width glyphs cut from one picture. The text is handled byte by
 * byte: draw() asks glyphRect() for the part of the picture that belongs to each byte and hands
 * the renderer one quad for it. init() has to run first, because it sets the picture, glyph size
 * and first character that the sizing and the lookup depend on.
 */
#include "engine/ui/CharMapLabel.h"

#include "engine/core/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TexturedQuad.h"

#include <cassert>

namespace eng {

CharMapLabel* CharMapLabel::create(const std::string& text, const std::string& charMapFile, int glyphWidth,
                                   int glyphHeight, char firstChar) {
    return createAndInit<CharMapLabel>(text, charMapFile, glyphWidth, glyphHeight, firstChar);
}

bool CharMapLabel::init(const std::string& text, const std::string& charMapFile, int glyphWidth,
                        int glyphHeight, char firstChar) {
    assert(glyphWidth > 0 && glyphHeight > 0 && "a character atlas needs a positive glyph size");
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint({0.5f, 0.5f});
    _charMap = TextureCache::getInstance()->addImage(charMapFile);
    _glyphWidth = glyphWidth;
    _glyphHeight = glyphHeight;
    _firstChar = firstChar;
    // Comes after the glyph size is stored, since setString() computes the content size from it.
    setString(text);
    return true;
}

void CharMapLabel::setString(const std::string& text) {
    _text = text;
    setContentSize(Size(static_cast<float>(_glyphWidth * static_cast<int>(text.size())),
                        static_cast<float>(_glyphHeight)));
}

std::optional<Rect> CharMapLabel::glyphRect(char c) const {
    if (!_charMap) {
        return std::nullopt;
    }
    // Compared as unsigned so that bytes from 128 up do not turn negative where char is signed.
    const int index = static_cast<unsigned char>(c) - static_cast<unsigned char>(_firstChar);
    // Only whole glyphs count. A 100 x 40 picture with 16 x 20 glyphs has 6 columns and 2 rows, so
    // index 8 is column 2 of row 1, at (32, 20).
    const int columns = _charMap->getPixelsWide() / _glyphWidth;
    const int rows = _charMap->getPixelsHigh() / _glyphHeight;
    if (index < 0 || index >= columns * rows) {
        return std::nullopt;
    }
    return Rect(static_cast<float>(index % columns * _glyphWidth),
                static_cast<float>(index / columns * _glyphHeight), static_cast<float>(_glyphWidth),
                static_cast<float>(_glyphHeight));
}

void CharMapLabel::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    for (std::size_t i = 0; i < _text.size(); ++i) {
        const std::optional<Rect> glyph = glyphRect(_text[i]);
        if (!glyph) {
            continue;
        }
        TexturedQuad quad;
        quad.texture = _charMap.get();
        quad.textureRect = *glyph;
        // Placed by index in the text, so a skipped character still takes up its width.
        quad.quadToWorld = nodeToWorld.translated(static_cast<float>(i) * _glyphWidth, 0);
        quad.size = glyph->size;
        quad.color = getColor();
        quad.opacity = getOpacity();
        if (!quad.isEmpty()) {
            renderer.drawTexturedQuad(quad);
        }
    }
}

} // namespace eng
