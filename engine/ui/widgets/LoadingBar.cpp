/*
 * Turns a percentage into a range of picture columns. Texture, percentage and direction each pass
 * through showFilledPart when set, so they can be set in any order.
 */
#include "engine/ui/widgets/LoadingBar.h"

#include <algorithm>

namespace eng::ui {

LoadingBar* LoadingBar::create() { return createAndInit<LoadingBar>(); }

LoadingBar* LoadingBar::create(const std::string& file, float percent) {
    return createAndInit<LoadingBar>(file, percent);
}

bool LoadingBar::init() { return Widget::init(); }

bool LoadingBar::init(const std::string& file, float percent) {
    if (!init()) {
        return false;
    }
    loadTexture(file);
    setPercent(percent);
    return true;
}

void LoadingBar::loadTexture(const std::string& file) {
    _bar.load(file);
    setContentSize(_bar.getSize());
    showFilledPart();
}

void LoadingBar::setPercent(float percent) {
    _percent = std::clamp(percent, 0.0f, 100.0f);
    showFilledPart();
}

void LoadingBar::setDirection(Direction direction) {
    _direction = direction;
    showFilledPart();
}

// A 200-wide picture at 25 percent shows 50 columns, from 0 when filling left to right and from
// 150 the other way.
void LoadingBar::showFilledPart() {
    const float unfilled = _bar.getSize().width - filledWidth();
    _bar.showColumns(_direction == Direction::LeftToRight ? 0 : unfilled, filledWidth());
}

void LoadingBar::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    // Shifts the drawn part past the columns left out, so a right-to-left bar stays against the
    // right edge.
    const float left = _direction == Direction::LeftToRight ? 0 : _bar.getSize().width - filledWidth();
    _bar.draw(renderer, *this, nodeToWorld, Vec2(left, 0));
}

} // namespace eng::ui
