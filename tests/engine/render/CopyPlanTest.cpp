/*
 * Turns mappings of a 4 x 3 region into copy plans and checks the angle, the mirrors and the
 * destination. A plan's destination is the unturned rectangle, placed so that its centre lies
 * where the mapping puts the region's centre. Mappings that no turn, mirror and scale can draw
 * give no plan.
 */
#include "engine/render/CopyPlan.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace eng {
namespace {

TEST(CopyPlanTest, PicksTheTurnAndMirrorsThatDrawTheMapping) {
    const float quarterCos = std::cos(std::numbers::pi_v<float> / 2); // not exactly 0 in float
    const float cos30 = std::cos(std::numbers::pi_v<float> / 6);
    const float sin30 = std::sin(std::numbers::pi_v<float> / 6);
    struct Case {
        const char* name;
        AffineTransform regionToOutput;
        Rect destination;
        float angle;
        bool flipX;
        bool flipY;
    };
    // The clockwise quarter turn maps (x, y) to (10 - y, x), so the centre (2, 1.5) goes to (8.5,
    // 2). Taking off half of 4 x 3 gives the corner (6.5, 0.5). Mirroring both ways could also be
    // a half turn; the plan is expected to say it with two flips and angle 0.
    const Case cases[] = {
        {"scaled", {2, 0, 0, 2, 10, 20}, {10, 20, 8, 6}, 0, false, false},
        {"mirrored left to right", {-1, 0, 0, 1, 10, 0}, {6, 0, 4, 3}, 0, true, false},
        {"mirrored both ways", {-1, 0, 0, -1, 10, 10}, {6, 7, 4, 3}, 0, true, true},
        {"quarter turn clockwise", {0, 1, -1, 0, 10, 0}, {6.5f, 0.5f, 4, 3}, 90, false, false},
        {"quarter turn with float noise",
         {quarterCos, 1, -1, quarterCos, 10, 0},
         {6.5f, 0.5f, 4, 3},
         90,
         false,
         false},
        {"quarter turn mirrored", {0, -1, -1, 0, 10, 10}, {6.5f, 6.5f, 4, 3}, -90, false, true},
        {"thirty degrees", {cos30, sin30, -sin30, cos30, 0, 0}, {0, 0, 4, 3}, 30, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<CopyPlan> plan = CopyPlan::of(c.regionToOutput, {4, 3});
        ASSERT_TRUE(plan);
        EXPECT_NEAR(plan->angle, c.angle, 1e-4);
        EXPECT_EQ(plan->flipX, c.flipX);
        EXPECT_EQ(plan->flipY, c.flipY);
        EXPECT_NEAR(plan->destination.size.width, c.destination.size.width, 1e-4);
        EXPECT_NEAR(plan->destination.size.height, c.destination.size.height, 1e-4);
        // Turned copies are placed by their centre: it must be where the mapping puts the region's centre.
        const Vec2 centre = c.regionToOutput.apply({2, 1.5f});
        EXPECT_NEAR(plan->destination.getMidX(), centre.x, 1e-4);
        EXPECT_NEAR(plan->destination.getMidY(), centre.y, 1e-4);
        // The thirty-degree case lists no real corner, so its centre alone is checked.
        if (c.angle != 30) {
            EXPECT_NEAR(plan->destination.getMinX(), c.destination.getMinX(), 1e-4);
            EXPECT_NEAR(plan->destination.getMinY(), c.destination.getMinY(), 1e-4);
        }
    }
}

TEST(CopyPlanTest, ShearedOrCollapsedMappingsNeedTriangles) {
    // The first mapping's axes, (1, 0) and (0.5, 1), are not at right angles; the second shrinks
    // the x axis to nothing.
    EXPECT_FALSE(CopyPlan::of({1, 0, 0.5f, 1, 0, 0}, {4, 3}));
    EXPECT_FALSE(CopyPlan::of({0, 0, 0, 1, 0, 0}, {4, 3}));
}

} // namespace
} // namespace eng
