#include "tools/baker/art/Icon.h"

#include <gtest/gtest.h>

namespace {

struct Rgba {
    int r, g, b, a;
};

Rgba pixel(const art::Picture& p, int x, int y) {
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) + static_cast<std::size_t>(x)) * 4;
    return {p.rgba[at], p.rgba[at + 1], p.rgba[at + 2], p.rgba[at + 3]};
}

// The icon at the sizes a menu asks for: a rounded tile with a dark edge, see-through outside its corners,
// sky above and meadow below beside the head.
TEST(IconTest, EverySizeIsTheSameRoundedTile) {
    for (int size : {16, 24, 48, 256, 512}) {
        SCOPED_TRACE(size);
        const art::Picture icon = art::iconPicture(size);
        ASSERT_EQ(icon.width, size);
        ASSERT_EQ(icon.height, size);
        ASSERT_EQ(icon.rgba.size(), static_cast<std::size_t>(size * size * 4));
        const int last = size - 1;
        for (auto [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}}) {
            EXPECT_EQ(pixel(icon, x, y).a, 0) << "corner " << x << "," << y;
        }
        // The darkest of the top rows down the middle: the tile's edge, at most 1/16 of the size in.
        Rgba edge{255, 255, 255, 0};
        for (int y = 0; y <= size / 16; ++y) {
            const Rgba p = pixel(icon, size / 2, y);
            if (p.a > 200 && p.r + p.g + p.b < edge.r + edge.g + edge.b) {
                edge = p;
            }
        }
        EXPECT_LT(edge.r + edge.g + edge.b, 3 * 110) << "the tile's edge is dark";
        const Rgba sky = pixel(icon, size * 3 / 8, size * 3 / 16);
        EXPECT_GT(sky.b, sky.r);
        const Rgba meadow = pixel(icon, size / 2, size * 7 / 8);
        EXPECT_GT(meadow.g, meadow.b);
        EXPECT_GT(meadow.g, meadow.r);
    }
}

TEST(IconTest, TheScalableIconIsOneSvgDocumentOfTheSameDrawing) {
    const std::string svg = art::iconSvg(256);
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    EXPECT_NE(svg.find("viewBox=\"0 0 256 256\""), std::string::npos);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
    EXPECT_EQ(svg, art::iconSvg(256)) << "the same text on every bake";
}

} // namespace
