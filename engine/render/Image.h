#pragma once
// A decoded picture: straight-alpha RGBA bytes, rows from the top.

#include "engine/core/Geometry.h"

#include <cstdint>
#include <vector>

namespace eng {

struct Image {
    int width = 0;                  // pixels
    int height = 0;                 // pixels
    std::vector<std::uint8_t> rgba; // width * height * 4 bytes, row 0 is the top row

    bool empty() const { return width <= 0 || height <= 0; }
    // x from the left, y from the top; both must lie inside the picture.
    Color4B pixelAt(int x, int y) const {
        const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

} // namespace eng
