#pragma once
// A widget showing character-atlas text (see CharMapLabel); its size follows the text.

#include "engine/core/RefPtr.h"
#include "engine/ui/CharMapLabel.h"
#include "engine/ui/widgets/Widget.h"

#include <string>

namespace eng::ui {

class TextAtlas : public Widget {
public:
    static TextAtlas* create();
    static TextAtlas* create(const std::string& text, const std::string& charMapFile, int glyphWidth,
                             int glyphHeight, char firstChar);
    bool init() override;
    bool init(const std::string& text, const std::string& charMapFile, int glyphWidth, int glyphHeight,
              char firstChar);

    void setProperty(const std::string& text, const std::string& charMapFile, int glyphWidth, int glyphHeight,
                     char firstChar);
    // Without a character atlas (setProperty never called) the text is kept but nothing is drawn.
    void setString(const std::string& text);
    const std::string& getString() const { return _text; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

    TextAtlas() = default;

protected:
    ~TextAtlas() override = default;

private:
    RefPtr<CharMapLabel> _label; // drawn in this widget's place, not a child
    std::string _text;
};

} // namespace eng::ui
