/*
 * Scales a 3 x 2 picture to larger and smaller sizes and compares every pixel, with a marked spare
 * pixel after each row to catch writes past the width.
 */
#include "engine/render/NearestScaler.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

// Rows of `width` pixels with one spare pixel at the end of each, which scaling must leave alone.
struct PaddedPicture {
    PaddedPicture(int width, int height)
        : width(width), height(height), pixels((width + 1) * height, 0xEEEEEEEE) {}
    // The last value is the row length in bytes, spare pixel included.
    PixelRows rows() { return {pixels.data(), width, height, (width + 1) * 4}; }
    std::uint32_t at(int x, int y) const { return pixels[y * (width + 1) + x]; }
    int width;
    int height;
    std::vector<std::uint32_t> pixels;
};

TEST(NearestScalerTest, EachPixelComesFromTheSourcePixelItsCentreFallsIn) {
    PaddedPicture source(3, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Rows are 4 apart: 3 pixels and the spare. The value tells the place, so 12 is row 1,
            // column 2.
            source.pixels[y * 4 + x] = static_cast<std::uint32_t>(10 * y + x);
        }
    }
    struct Case {
        const char* name;
        int width;
        int height;
        std::vector<std::uint32_t> expected; // row by row
    };
    // From 3 columns to 4, the centres fall at 0.375, 1.125, 1.875 and 2.625, hence 0, 1, 1, 2.
    // From 2 rows to 1 the centre falls at exactly 1.0, which takes row 1.
    const Case cases[] = {
        {"doubled", 6, 4, {0,  0,  1,  1,  2,  2,  0,  0,  1,  1,  2,  2,
                           10, 10, 11, 11, 12, 12, 10, 10, 11, 11, 12, 12}},
        {"half as large again", 4, 3, {0, 1, 1, 2, 10, 11, 11, 12, 10, 11, 11, 12}},
        {"shrunk: a centre on a boundary takes the later pixel", 2, 1, {10, 12}},
    };
    NearestScaler scaler; // one scaler for all: its column map must follow the sizes
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PaddedPicture destination(c.width, c.height);
        scaler.scale(source.rows(), destination.rows());
        std::vector<std::uint32_t> got;
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                got.push_back(destination.at(x, y));
            }
            EXPECT_EQ(destination.at(c.width, y), 0xEEEEEEEEu) << "row " << y << " spilled into its padding";
        }
        EXPECT_EQ(got, c.expected);
    }
}

} // namespace
} // namespace eng
