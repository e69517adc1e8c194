#include "engine/render/TexturedQuad.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

// A 6 x 2 picture shown on a 6 x 2 quad (y up): where do the picture's top-left and top-right corners land?
TEST(TexturedQuadTest, RegionCornersLandWhereThePictureShowsThem) {
    struct Case {
        const char* name;
        bool rotated;
        bool flippedX;
        bool flippedY;
        Vec2 topLeftLandsAt;
        Vec2 topRightLandsAt;
    };
    const Case cases[] = {
        {"upright", false, false, false, {0, 2}, {6, 2}},
        {"mirrored left to right", false, true, false, {6, 2}, {0, 2}},
        {"mirrored top to bottom", false, false, true, {0, 0}, {6, 0}},
        {"rotated", true, false, false, {0, 2}, {6, 2}},
        {"rotated and mirrored", true, true, false, {6, 2}, {0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TexturedQuad quad;
        quad.textureRect = {10, 20, 6, 2};
        quad.rotated = c.rotated;
        quad.size = {6, 2};
        quad.flippedX = c.flippedX;
        quad.flippedY = c.flippedY;
        // A picture turned clockwise into the sheet keeps its top-left corner at the region's top right.
        const Size region = quad.textureRegion().size;
        const Vec2 topLeft = c.rotated ? Vec2(region.width, 0) : Vec2(0, 0);
        const Vec2 topRight = c.rotated ? Vec2(region.width, region.height) : Vec2(region.width, 0);
        EXPECT_EQ(quad.regionToWorld().apply(topLeft), c.topLeftLandsAt);
        EXPECT_EQ(quad.regionToWorld().apply(topRight), c.topRightLandsAt);
    }
}

TEST(TexturedQuadTest, RotatedRegionSwapsWidthAndHeight) {
    TexturedQuad quad;
    quad.textureRect = {10, 20, 6, 2};
    quad.rotated = true;
    EXPECT_EQ(quad.textureRegion(), Rect(10, 20, 2, 6));
}

} // namespace
} // namespace eng
