#include "engine/core/ScreenShape.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// A picture that overflows the window by less than this is taken to fill it: a window of an allowed shape
// is scaled by its height alone, exactly as its pixels divide.
constexpr float OVERFLOW_PIXELS = 0.5f;
} // namespace

Size ScreenShape::visibleSizeFor(const Size& designSize, const Size& framePixels) {
    const float followed = designSize.height * framePixels.width / framePixels.height;
    const float narrowest = std::min(designSize.height * NARROWEST_ASPECT, designSize.width);
    return {std::clamp(followed, narrowest, designSize.width), designSize.height};
}

ScreenShape::ScreenShape(const Size& visible, const Size& framePixels)
    : _visible(visible), _frame(framePixels) {
    _pixelsPerUnit = _frame.height / _visible.height;
    if (_visible.width * _pixelsPerUnit > _frame.width + OVERFLOW_PIXELS) {
        _pixelsPerUnit = _frame.width / _visible.width;
    }
    const float width = std::min(std::round(_visible.width * _pixelsPerUnit), _frame.width);
    const float height = std::min(std::round(_visible.height * _pixelsPerUnit), _frame.height);
    _picture =
        Rect(std::floor((_frame.width - width) / 2), std::floor((_frame.height - height) / 2), width, height);
}

bool ScreenShape::hasBars() const { return _picture.size != _frame; }

AffineTransform ScreenShape::designToWindow() const {
    // The design origin is the picture's bottom left; window pixels count down from the top.
    return {
        _pixelsPerUnit, 0, 0, -_pixelsPerUnit, _picture.origin.x, _picture.origin.y + _picture.size.height};
}

Vec2 ScreenShape::toDesign(Vec2 windowPixels) const {
    return {(windowPixels.x - _picture.origin.x) / _pixelsPerUnit,
            (_picture.origin.y + _picture.size.height - windowPixels.y) / _pixelsPerUnit};
}

bool ScreenShape::isInPicture(Vec2 windowPixels) const {
    return windowPixels.x >= _picture.getMinX() && windowPixels.x < _picture.getMaxX() &&
           windowPixels.y >= _picture.getMinY() && windowPixels.y < _picture.getMaxY();
}

} // namespace eng
