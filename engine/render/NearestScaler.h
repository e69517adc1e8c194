#pragma once
// Scales a picture of 32-bit pixels onto another size, each pixel taken from the source pixel its centre
// falls in: twice the size doubles every pixel. Rows that take the same source row are copied whole, so
// an enlargement costs little more than writing its pixels. The column map is kept between calls of the
// same sizes (a renderer scales every frame alike).

#include <cstdint>
#include <vector>

namespace eng {

// Pixels in rows: `pitch` bytes from the start of one row to the next.
struct PixelRows {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
};

class NearestScaler {
public:
    void scale(const PixelRows& source, const PixelRows& destination);

private:
    std::vector<int> _columns; // the source column of each destination column
    int _sourceWidth = 0;
};

} // namespace eng
