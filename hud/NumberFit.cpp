#include "hud/NumberFit.h"

namespace NumberFit {

void fit(eng::Node& number, float room, float fullScale) {
    const float width = number.getContentSize().width;
    const bool fits = width * fullScale <= room || width <= 0;
    number.setScale(fits ? fullScale : room / width);
}

} // namespace NumberFit
