// The screen-shape policy on the window shapes players have: the visible width, the scale, where the
// picture stands, and touches mapped back to the same design point or, in the bars, to nothing.

#include "engine/core/ScreenShape.h"

#include <gtest/gtest.h>

using eng::Rect;
using eng::ScreenShape;
using eng::Size;
using eng::Vec2;

namespace {

constexpr Size DESIGN{960, 540};

TEST(ScreenShapeTest, TheVisibleWidthFollowsTheWindowBetweenFourThreeAndSixteenNineAndBarsFillTheRest) {
    struct Case {
        const char* name;
        Size frame;
        float visibleWidth;
        float scale;
        Rect picture; // window pixels, origin top left
    };
    const Case cases[] = {
        {"16:9 at the design size", {960, 540}, 960, 1, {0, 0, 960, 540}},
        {"16:9, larger", {1280, 720}, 960, 720.0f / 540, {0, 0, 1280, 720}},
        {"5:3", {800, 480}, 900, 480.0f / 540, {0, 0, 800, 480}},
        {"4:3", {1024, 768}, 720, 768.0f / 540, {0, 0, 1024, 768}},
        {"wider than 16:9: pillar-box", {1280, 540}, 960, 1, {160, 0, 960, 540}},
        {"21:9: pillar-box", {2560, 1080}, 960, 2, {320, 0, 1920, 1080}},
        {"narrower than 4:3: letter-box", {1000, 1000}, 720, 1000.0f / 720, {0, 125, 1000, 750}},
        {"portrait: letter-box", {540, 960}, 720, 0.75f, {0, 277, 540, 405}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Size visible = ScreenShape::visibleSizeFor(DESIGN, c.frame);
        EXPECT_FLOAT_EQ(visible.width, c.visibleWidth);
        EXPECT_FLOAT_EQ(visible.height, 540);
        const ScreenShape shape(visible, c.frame);
        EXPECT_FLOAT_EQ(shape.getPixelsPerUnit(), c.scale);
        EXPECT_EQ(shape.getPicture(), c.picture);
        EXPECT_EQ(shape.hasBars(), c.picture.size != c.frame);

        const Vec2 topRight = shape.toWindow({visible.width, visible.height});
        EXPECT_NEAR(topRight.x, c.picture.getMaxX(), 1);
        EXPECT_NEAR(topRight.y, c.picture.getMinY(), 1);
        const Vec2 inside{visible.width * 0.3f, visible.height * 0.8f};
        const Vec2 back = shape.toDesign(shape.toWindow(inside));
        EXPECT_NEAR(back.x, inside.x, 1e-3);
        EXPECT_NEAR(back.y, inside.y, 1e-3);
        EXPECT_TRUE(shape.isInPicture(shape.toWindow(inside)));
        EXPECT_TRUE(shape.isInPicture({c.picture.getMinX(), c.picture.getMinY()}));
        EXPECT_TRUE(shape.isInPicture({c.picture.getMaxX() - 1, c.picture.getMaxY() - 1}));
        EXPECT_FALSE(shape.isInPicture({c.picture.getMinX() - 1, c.picture.getMidY()}));
        EXPECT_FALSE(shape.isInPicture({c.picture.getMidX(), c.picture.getMaxY()}));
    }
}

TEST(ScreenShapeTest, AScenesShapeInAWindowOfAnotherShapeIsScaledToFitWithBars) {
    // A 16:9 scene after the window went 4:3: as wide as the window, letter-boxed.
    const ScreenShape wideInNarrow({960, 540}, {1024, 768});
    EXPECT_FLOAT_EQ(wideInNarrow.getPixelsPerUnit(), 1024.0f / 960);
    EXPECT_EQ(wideInNarrow.getPicture(), Rect(0, 96, 1024, 576));
    // A 4:3 scene after the window went 16:9: as high as the window, pillar-boxed.
    const ScreenShape narrowInWide({720, 540}, {1280, 720});
    EXPECT_FLOAT_EQ(narrowInWide.getPixelsPerUnit(), 720.0f / 540);
    EXPECT_EQ(narrowInWide.getPicture(), Rect(160, 0, 960, 720));
}

} // namespace
