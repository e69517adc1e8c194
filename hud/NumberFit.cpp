#include "hud/NumberFit.h"

#include <algorithm>
#include <limits>

namespace NumberFit {

namespace {
// What a badge keeps clear on each side of its count: its round edge.
constexpr float BADGE_MARGIN = 3;
} // namespace

void fit(eng::Node& number, float room, float fullScale) {
    const float width = number.getContentSize().width;
    const bool fits = width * fullScale <= room || width <= 0;
    number.setScale(fits ? fullScale : room / width);
}

void fitInBadge(eng::Node& number, float fullScale) {
    const eng::Node* badge = number.getParent();
    if (badge == nullptr) {
        number.setScale(fullScale);
        return;
    }
    // The widest the count may be so that its part left of its anchor and its part right of it both stay
    // inside the margins.
    const float anchor = number.getAnchorPoint().x;
    const float leftRoom = number.getPositionX() - BADGE_MARGIN;
    const float rightRoom = badge->getContentSize().width - BADGE_MARGIN - number.getPositionX();
    float room = std::numeric_limits<float>::max();
    if (anchor > 0) {
        room = std::min(room, leftRoom / anchor);
    }
    if (anchor < 1) {
        room = std::min(room, rightRoom / (1 - anchor));
    }
    fit(number, std::max(room, 0.0f), fullScale);
}

} // namespace NumberFit
