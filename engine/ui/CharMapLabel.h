#pragma once
// Text drawn from a character atlas: a picture of equal glyphs, left to right then top to bottom, the
// first of which is `firstChar`; the glyph of character c is number (c - firstChar). A character without
// a glyph in the picture leaves its place blank. The content size is (glyph count x glyph width, glyph
// height), the anchor its centre.

#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Texture.h"

#include <optional>
#include <string>

namespace eng {

class CharMapLabel : public Node {
public:
    // A picture that cannot be read leaves the label blank (one log line names the file); it still takes
    // its size from the text.
    static CharMapLabel* create(const std::string& text, const std::string& charMapFile, int glyphWidth,
                                int glyphHeight, char firstChar);
    bool init(const std::string& text, const std::string& charMapFile, int glyphWidth, int glyphHeight,
              char firstChar);

    void setString(const std::string& text);
    const std::string& getString() const { return _text; }

    // The glyph of a character in the picture (pixels from its top left); none when it has no glyph.
    std::optional<Rect> glyphRect(char c) const;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

    CharMapLabel() = default;

protected:
    // The plain init() would leave a half-made object: callers outside see only init(...) above.
    using Node::init;
    ~CharMapLabel() override = default;

private:
    RefPtr<Texture> _charMap;
    std::string _text;
    int _glyphWidth = 0;
    int _glyphHeight = 0;
    char _firstChar = 0;
};

} // namespace eng
