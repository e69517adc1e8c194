#include "tools/baker/art/Icon.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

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

// Every point of every shape drawn, in the sink's coordinates, shape by shape.
class ShapePoints final : public art::ShapeSink {
public:
    std::vector<std::vector<art::Vec2>> shapes;

protected:
    void fillShape(const art::Path& path, const art::Paint&, art::FillRule) override {
        std::vector<art::Vec2>& points = shapes.emplace_back();
        for (const art::Contour& contour : path.contours()) {
            for (const art::Vec2 point : contour.points) {
                points.push_back(matrix().apply(point));
            }
        }
    }
};

// A launcher's mask may cut anything outside the circle of 4/5 of the width about the middle: the
// maskable icon has no see-through pixel for it to show, and draws nothing but its land out there.
TEST(IconTest, TheMaskableIconFillsItsSquareAndKeepsTheHeadInsideTheSafeCircle) {
    constexpr int SIZE = 512;
    const art::Picture icon = art::maskableIconPicture(SIZE);
    ASSERT_EQ(icon.rgba.size(), static_cast<std::size_t>(SIZE * SIZE * 4));
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            ASSERT_EQ(pixel(icon, x, y).a, 255) << "pixel " << x << "," << y;
        }
    }

    ShapePoints drawn;
    art::drawMaskableIcon(drawn, SIZE);
    ASSERT_GT(drawn.shapes.size(), 1u);
    constexpr float SAFE_RADIUS = SIZE * 0.4f;
    for (std::size_t shape = 1; shape < drawn.shapes.size(); ++shape) {
        for (const art::Vec2 point : drawn.shapes[shape]) {
            ASSERT_LE(std::hypot(point.x - SIZE / 2.f, point.y - SIZE / 2.f), SAFE_RADIUS)
                << "shape " << shape << " reaches " << point.x << "," << point.y;
        }
    }
}

} // namespace
