/*
 * Checks the geometry that takes a region of a texture to its place in the world. The tests cover
 * the mapping of region corners under rotation and mirroring, the region a rotated picture
 * occupies, and the test for whole pixels. The copy plan is compared with one derived from the
 * general mapping, which serves as the reference.
 */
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
        // Both points are in the quad's own coordinates, with y up. Two corners are enough to tell
        // a mirrored picture from a turned one.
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
        // The size is that of the upright picture even when it lies rotated in the sheet;
        // textureRegion() does the swap.
        quad.textureRect = {10, 20, 6, 2};
        quad.rotated = c.rotated;
        quad.size = {6, 2};
        quad.flippedX = c.flippedX;
        quad.flippedY = c.flippedY;
        // A picture turned clockwise into the sheet keeps its top-left corner at the region's top right.
        const Size region = quad.textureRegion().size;
        // Region coordinates run down from the region's top left. For the rotated case the region
        // is 2 x 6, so the picture's top left is at (2, 0) and its top right at (2, 6), which must
        // land at (0, 2) and (6, 2).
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
    // The origin stays and only the size is swapped.
    EXPECT_EQ(quad.textureRegion(), Rect(10, 20, 2, 6));
}

// The copy plan's short way for upright quads must give the very numbers of the general way.
TEST(TexturedQuadTest, TheCopyPlanIsTheGeneralPlanOfTheRegionsMapping) {
    struct Case {
        const char* name;
        AffineTransform quadToWorld;
        Size size;
        bool flippedX;
        bool flippedY;
    };
    const Case cases[] = {
        {"upright at a fraction", {1, 0, 0, -1, 10.25f, 530.5f}, {6, 2}, false, false},
        {"scaled", {1.5f, 0, 0, -2.25f, -3.5f, 100.75f}, {6, 2}, false, false},
        {"mirrored both ways", {0.75f, 0, 0, -1.25f, 7.125f, 91.5f}, {6, 2}, true, true},
        {"mirrored by a negative scale", {-1.5f, 0, 0, -1, 300.1f, 20.3f}, {6, 2}, false, true},
        {"shown at another size", {1, 0, 0, -1, 10, 20}, {9, 2}, true, false},
        {"turned", {0, 1, 1, 0, 10, 20}, {6, 2}, false, false},
        {"collapsed", {0, 0, 0, -1, 10, 20}, {6, 2}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TexturedQuad quad;
        quad.textureRect = {10, 20, 6, 2};
        quad.quadToWorld = c.quadToWorld;
        quad.size = c.size;
        quad.flippedX = c.flippedX;
        quad.flippedY = c.flippedY;
        // The reference: the plan worked out from the full mapping, with no shortcut for upright
        // quads.
        const std::optional<CopyPlan> general = CopyPlan::of(quad.regionToWorld(), quad.textureRegion().size);
        const std::optional<CopyPlan> plan = quad.copyPlan();
        // Both ways must also agree on whether a plan exists at all. This is fatal because the
        // comparisons below dereference both.
        ASSERT_EQ(plan.has_value(), general.has_value());
        if (plan) {
            // Compared without a tolerance, so a shortcut that rounds differently fails. The
            // fractions and scales in the cases are there to expose that.
            EXPECT_EQ(plan->destination, general->destination);
            EXPECT_EQ(plan->angle, general->angle);
            EXPECT_EQ(plan->flipX, general->flipX);
            EXPECT_EQ(plan->flipY, general->flipY);
        }
    }
}

TEST(TexturedQuadTest, OnlyWholeRectanglesWithinExactSumsAreOnWholePixels) {
    EXPECT_TRUE(TexturedQuad::isOnWholePixels({0, 0, 32, 32}));
    // A negative origin is fine: the far edges are -64 + 2164 = 2100 and 1024 + 540 = 1564, both
    // exact.
    EXPECT_TRUE(TexturedQuad::isOnWholePixels({-64, 1024, 2164, 540}));
    EXPECT_FALSE(TexturedQuad::isOnWholePixels({0.5f, 0, 32, 32}));
    EXPECT_FALSE(TexturedQuad::isOnWholePixels({0, 0, 32, 31.75f}));
    // Beyond 2^23 the far edge may not be the sum of origin and size.
    EXPECT_FALSE(TexturedQuad::isOnWholePixels({16777216, 0, 3, 1}));
}

} // namespace
} // namespace eng
