#pragma once
// A panel: a rectangle that holds other widgets, anchored at its bottom left, optionally filled with one
// colour.

#include "engine/ui/SolidFill.h"
#include "engine/ui/widgets/Widget.h"

#include <optional>

namespace eng::ui {

class Layout : public Widget {
public:
    static Layout* create();
    bool init() override;

    void setBackgroundColor(const Color4B& color) { _background = color; }
    void removeBackgroundColor() { _background.reset(); }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

    Layout() = default;

protected:
    ~Layout() override = default;

private:
    std::optional<Color4B> _background;
    SolidFill _fill;
};

} // namespace eng::ui
