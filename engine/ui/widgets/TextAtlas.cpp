/*
 * Wraps a CharMapLabel that is not a child node: setString passes it the text and takes over its
 * size, and draw paints it with this widget's transform.
 */
#include "engine/ui/widgets/TextAtlas.h"

namespace eng::ui {

TextAtlas* TextAtlas::create() { return createAndInit<TextAtlas>(); }

TextAtlas* TextAtlas::create(const std::string& text, const std::string& charMapFile, int glyphWidth,
                             int glyphHeight, char firstChar) {
    return createAndInit<TextAtlas>(text, charMapFile, glyphWidth, glyphHeight, firstChar);
}

bool TextAtlas::init() { return Widget::init(); }

bool TextAtlas::init(const std::string& text, const std::string& charMapFile, int glyphWidth, int glyphHeight,
                     char firstChar) {
    if (!init()) {
        return false;
    }
    setProperty(text, charMapFile, glyphWidth, glyphHeight, firstChar);
    return true;
}

void TextAtlas::setProperty(const std::string& text, const std::string& charMapFile, int glyphWidth,
                            int glyphHeight, char firstChar) {
    _label = CharMapLabel::create(text, charMapFile, glyphWidth, glyphHeight, firstChar);
    // The label already has the text; this call records it in _text and sizes the widget to the
    // new label.
    setString(text);
}

void TextAtlas::setString(const std::string& text) {
    _text = text;
    if (_label) {
        _label->setString(text);
        setContentSize(_label->getContentSize());
    }
}

void TextAtlas::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!_label) {
        return;
    }
    // Being outside the node tree, the label is given the current colour and opacity on each draw.
    _label->setColor(getColor());
    _label->setOpacity(getOpacity());
    _label->draw(renderer, nodeToWorld);
}

} // namespace eng::ui
