/*
 * Checks the SVG text that art::SvgShapes builds up from its fill calls. Each test draws on a
 * fresh canvas, takes document() once and searches it for exact fragments, so attribute order and
 * number formatting are pinned along with the shapes. The whole document is streamed on a failure,
 * as a missing fragment alone would not show what was written instead.
 */
#include "tools/baker/art/SvgShapes.h"

#include <gtest/gtest.h>
#include <string>

namespace {

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(SvgShapesTest, AFillIsAPathInItsOwnCoordinatesUnderItsTransform) {
    art::SvgShapes svg(64, 32);
    svg.save();
    svg.translate(10, -2.5f);
    // Scaling after the move leaves the offset at 10, -2.5, as the matrix below expects; the other
    // order would double it to 20, -5.
    svg.scale(2);
    // The rectangle is x, y, width, height, so its far corner is 4, 1.25. The path keeps these
    // numbers unscaled, as the transform attribute does the scaling.
    svg.fill(art::Path::rect(0, 0.25f, 4, 1), art::Color::hex(0xff8000, 0.5f));
    svg.restore();
    svg.fill(art::Path::rect(1, 1, 2, 2), art::Color::hex(0x000000));
    const std::string document = svg.document();

    EXPECT_TRUE(contains(document, "viewBox=\"0 0 64 32\"")) << document;
    EXPECT_TRUE(contains(document, "<path transform=\"matrix(2 0 0 2 10 -2.5)\" fill=\"#ff8000\" "
                                   "fill-opacity=\"0.5\" d=\"M0,0.25 4,0.25 4,1.25 0,1.25 Z\"/>"))
        << document;
    // restore() took the transform back off.
    EXPECT_TRUE(contains(
        document, "<path transform=\"matrix(1 0 0 1 0 0)\" fill=\"#000000\" d=\"M1,1 3,1 3,3 1,3 Z\"/>"))
        << document;
}

TEST(SvgShapesTest, GradientsAreWrittenOnceEachAndReferencedByTheirPath) {
    art::SvgShapes svg(10, 10);
    svg.fill(art::Path::rect(0, 0, 10, 10), art::Paint::linear({0, 0}, {0, 10}, art::Color::hex(0xffffff),
                                                               art::Color::hex(0x0000ff, 0.25f)));
    // Both kinds of gradient draw their ids from one sequence: the linear one takes g1, this
    // radial one g2.
    svg.fill(art::Path::circle({5, 5}, 3),
             art::Paint::radial({5, 5}, 3, art::Color::hex(0xff0000), art::Color::hex(0xff0000, 0)));
    const std::string document = svg.document();

    EXPECT_TRUE(contains(document,
                         "<linearGradient id=\"g1\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"0\" "
                         "x2=\"0\" y2=\"10\"><stop offset=\"0\" stop-color=\"#ffffff\"/><stop "
                         "offset=\"1\" stop-color=\"#0000ff\" stop-opacity=\"0.25\"/></linearGradient>"))
        << document;
    EXPECT_TRUE(contains(document,
                         "<radialGradient id=\"g2\" gradientUnits=\"userSpaceOnUse\" cx=\"5\" cy=\"5\" "
                         "r=\"3\">"))
        << document;
    EXPECT_TRUE(contains(document, "fill=\"url(#g1)\"")) << document;
    EXPECT_TRUE(contains(document, "fill=\"url(#g2)\"")) << document;
}

TEST(SvgShapesTest, EvenOddFillsSaySoAndEmptyPathsWriteNothing) {
    art::SvgShapes svg(10, 10);
    art::Path ring = art::Path::rect(0, 0, 10, 10);
    // The inner square becomes a second closed run in the same path data, which even-odd filling
    // turns into a hole.
    ring.add(art::Path::rect(3, 3, 4, 4));
    svg.fill(ring, art::Color::hex(0x000000), art::FillRule::EVEN_ODD);
    svg.fill(art::Path(), art::Color::hex(0x000000));
    const std::string document = svg.document();

    EXPECT_TRUE(contains(document, "fill-rule=\"evenodd\" d=\"M0,0 10,0 10,10 0,10 ZM3,3 7,3 7,7 3,7 Z\""))
        << document;
    // The first and last match coincide when there is a single path, so the empty one left no
    // element behind.
    EXPECT_EQ(document.find("<path"), document.rfind("<path")) << document;
}

} // namespace
