/*
 * Draws small shapes on a canvas and reads single pixels of the finished picture, to pin down
 * partial cover, fill rules, transforms and layer opacity. The expected values follow from the
 * geometry, with a step of tolerance where a half has to be rounded.
 */
#include "tools/baker/art/Canvas.h"

#include <gtest/gtest.h>

namespace {

int alpha(const art::Picture& p, int x, int y) {
    return p.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) +
                   static_cast<std::size_t>(x)) *
                      4 +
                  3];
}

// k picks the byte within the pixel: 0 to 2 for red, green and blue, 3 for alpha.
int channel(const art::Picture& p, int x, int y, int k) {
    return p.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) +
                   static_cast<std::size_t>(x)) *
                      4 +
                  static_cast<std::size_t>(k)];
}

TEST(CanvasTest, FillCoversPixelsByTheirAreaInside) {
    art::Canvas canvas(10, 10);
    // Spans x 2 to 6.5 and y 2 to 5, so row 5 is just outside and column 6 is half covered: 0.5 *
    // 255 = 127.5.
    canvas.fill(art::Path::rect(2, 2, 4.5f, 3), art::Color::hex(0xff0000));
    const art::Picture p = canvas.picture();
    EXPECT_EQ(alpha(p, 3, 3), 255);
    EXPECT_EQ(alpha(p, 1, 3), 0);
    EXPECT_EQ(alpha(p, 3, 5), 0);
    EXPECT_NEAR(alpha(p, 6, 3), 128, 1); // half of this column lies inside
    EXPECT_EQ(channel(p, 6, 3, 0), 255); // straight colour, not darkened by the partial cover
}

TEST(CanvasTest, OverlappingPartsUniteAndEvenOddCutsHoles) {
    art::Canvas canvas(20, 10);
    art::Path two = art::Path::rect(0, 0, 6, 10);
    // The two rectangles share x 3 to 6. Painted one after the other at half opacity, they would
    // reach about 191 there.
    two.add(art::Path::rect(3, 0, 6, 10));
    canvas.fill(two, art::Color::hex(0x000000, 0.5f));
    art::Path ring = art::Path::rect(10, 0, 10, 10);
    ring.add(art::Path::rect(13, 3, 4, 4));
    canvas.fill(ring, art::Color::hex(0x000000), art::FillRule::EVEN_ODD);
    const art::Picture p = canvas.picture();
    // A union paints its overlap once: half-transparent paint stays half-transparent there.
    EXPECT_NEAR(alpha(p, 4, 5), 128, 1);
    EXPECT_NEAR(alpha(p, 1, 5), 128, 1);
    EXPECT_EQ(alpha(p, 11, 5), 255);
    // (15, 5) lies inside both squares, an even count, so it stays clear; (11, 5) lies inside the
    // outer one only.
    EXPECT_EQ(alpha(p, 15, 5), 0);
}

TEST(CanvasTest, TransformsMoveShapesAndTheirGradients) {
    art::Canvas canvas(20, 20);
    canvas.translate(10, 0);
    canvas.fill(art::Path::rect(0, 0, 10, 20),
                art::Paint::linear({0, 0}, {10, 0}, art::Color::hex(0x000000), art::Color::hex(0xffffff)));
    const art::Picture p = canvas.picture();
    EXPECT_EQ(alpha(p, 5, 10), 0);
    // The gradient now runs from x 10 to 20. Pixel 10 has its centre 5 percent along, near black,
    // and pixel 19 has it at 95 percent, near white.
    EXPECT_LT(channel(p, 10, 10, 0), 20);
    EXPECT_GT(channel(p, 19, 10, 0), 235);
}

TEST(CanvasTest, LayersCompositeAtTheirOpacity) {
    art::Canvas canvas(4, 4);
    canvas.beginLayer();
    canvas.fill(art::Path::rect(0, 0, 4, 4), art::Color::hex(0x00ff00));
    canvas.endLayer(0.25f);
    // Solid paint in a layer at a quarter opacity: 0.25 * 255 = 63.75.
    EXPECT_NEAR(alpha(canvas.picture(), 2, 2), 64, 1);
}

} // namespace
