// Leaf actions pinned to their closed forms, stepped straight to a chosen progress t.

#include "engine/actions/Actions.h"
#include "engine/core/Node.h"
#include "tests/support/EngineTest.h"

#include <cmath>

using namespace eng;

namespace {

// Gives each test a fresh node and a way to put an action at one point of its curve, without a
// scene or running frames.
class ActionCurveTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        node = Node::create();
    }

    // Starts the action on the node and steps it once to progress t.
    void runTo(ActionInterval* action, float t) {
        // Holds a reference of its own until stop() has run, so the action outlives all three
        // calls whoever else owns it.
        RefPtr<ActionInterval> keep(action);
        action->startWithTarget(node.get());
        // One step covers the whole way: at t 0.5 an action of 0.8 s is stepped by 0.4 s.
        action->step(action->getDuration() * t);
        action->stop();
    }

    // The tests add the node to no parent, so the fixture keeps it alive through this reference.
    RefPtr<Node> node;
};

// The part after the whole number, used as the progress within the current hop: 1.5 hops give 0.5.
double frac(double x) { return x - std::floor(x); }

TEST_F(ActionCurveTest, JumpFollowsTheLineWithAParabolicHopPerJump) {
    struct Case {
        const char* name;
        Vec2 start;
        Vec2 delta;
        float height;
        int jumps;
        float t;
    };
    const Case cases[] = {
        {"start", {100, 50}, {0, 0}, 130, 1, 0.0f},
        {"top of a single hop", {100, 50}, {0, 0}, 130, 1, 0.5f},
        {"quarter of a single hop", {100, 50}, {0, 0}, 130, 1, 0.25f},
        {"end of a single hop", {100, 50}, {0, 0}, 130, 1, 1.0f},
        {"between two hops", {0, 0}, {200, -40}, 60, 2, 0.5f},
        {"top of the second hop", {0, 0}, {200, -40}, 60, 2, 0.75f},
        {"three hops, early", {10, 20}, {-90, 30}, 25, 3, 0.1f},
        {"three hops, end", {10, 20}, {-90, 30}, 25, 3, 1.0f},
        {"negative height dips", {0, 100}, {50, 0}, -20, 1, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The jump is relative, so the node must be put back at the case's start before each run.
        node->setPosition(c.start);
        runTo(JumpBy::create(0.8f, c.delta, c.height, c.jumps), c.t);
        const double f = c.t >= 1 ? 0 : frac(c.t * c.jumps);
        EXPECT_NEAR(node->getPositionX(), c.start.x + c.delta.x * c.t, 1e-3);
        // The straight line plus a parabola that is 0 at both ends of a hop and the full height at
        // its middle. For the top of the second hop, 0.75 of 2 jumps gives f = 0.5, so y is 0 - 30
        // + 4 * 60 * 0.25 = 30.
        EXPECT_NEAR(node->getPositionY(), c.start.y + c.delta.y * c.t + 4 * c.height * f * (1 - f), 1e-3);
    }
}

TEST_F(ActionCurveTest, JumpToLandsOnItsTargetFromWhereverItStarts) {
    node->setPosition(40, 230);
    runTo(JumpTo::create(0.8f, {150, 110}, 150, 1), 0.5f);
    EXPECT_NEAR(node->getPositionX(), 95, 1e-3);
    // Halfway from 230 down to 110 is 170, and the middle of a single hop adds the full height of
    // 150.
    EXPECT_NEAR(node->getPositionY(), 170 + 150, 1e-3);
    node->setPosition(40, 230);
    runTo(JumpTo::create(0.8f, {150, 110}, 150, 1), 1.0f);
    EXPECT_EQ(node->getPosition(), Vec2(150, 110));
}

// The cubic Bezier written out as weights that add up to 1, so t 0 gives p0 and t 1 gives p3.
Vec2 cubic(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

TEST_F(ActionCurveTest, BezierFollowsTheCubicThroughItsControlPoints) {
    const Vec2 start(100, 200);
    const BezierConfig absolute{{300, 500}, {600, -100}, {900, 250}};
    // The same curve measured from the start, as BezierBy takes it: the first control point (300,
    // 500) becomes (200, 300). Both actions must therefore pass through the same points.
    const BezierConfig relative{absolute.controlPoint1 - start, absolute.controlPoint2 - start,
                                absolute.endPosition - start};
    for (float t : {0.0f, 0.2f, 0.5f, 0.73f, 1.0f}) {
        SCOPED_TRACE(t);
        const Vec2 expected =
            cubic(start, absolute.controlPoint1, absolute.controlPoint2, absolute.endPosition, t);
        node->setPosition(start);
        runTo(BezierTo::create(2.0f, absolute), t);
        EXPECT_NEAR(node->getPositionX(), expected.x, 1e-2);
        EXPECT_NEAR(node->getPositionY(), expected.y, 1e-2);
        // BezierTo has moved the node, so it goes back before the relative curve runs.
        node->setPosition(start);
        runTo(BezierBy::create(2.0f, relative), t);
        EXPECT_NEAR(node->getPositionX(), expected.x, 1e-2);
        EXPECT_NEAR(node->getPositionY(), expected.y, 1e-2);
    }
}

TEST_F(ActionCurveTest, ToActionsTakeTheirStartFromTheNodeWhenTheyStart) {
    // Kept in a RefPtr because the action runs twice, and runTo gives up its own reference after
    // each run.
    RefPtr<MoveTo> move = MoveTo::create(1.0f, {100, 0});
    node->setPosition(20, 40);
    runTo(move.get(), 0.5f);
    EXPECT_EQ(node->getPosition(), Vec2(60, 20));
    // The same stored action, run from somewhere else, starts from there.
    node->setPosition(100, 100);
    runTo(move.get(), 0.5f);
    // Halfway from (100, 100) to (100, 0); a start kept from the first run would give (60, 20)
    // again.
    EXPECT_EQ(node->getPosition(), Vec2(100, 50));

    node->setPosition(20, 40);
    runTo(MoveBy::create(1.0f, {100, -40}), 0.25f);
    EXPECT_EQ(node->getPosition(), Vec2(45, 30));
}

TEST_F(ActionCurveTest, ScaleByMultipliesTheStartScale) {
    node->setScale(2, -1);
    runTo(ScaleBy::create(0.2f, 3.5f), 1.0f);
    EXPECT_FLOAT_EQ(node->getScaleX(), 7);
    EXPECT_FLOAT_EQ(node->getScaleY(), -3.5f);
    // Starts from the 7 and -3.5 left by ScaleBy, so halfway to 1 and 0.5 lies at 4 and -1.5.
    runTo(ScaleTo::create(0.2f, 1.0f, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(node->getScaleX(), 4);
    EXPECT_FLOAT_EQ(node->getScaleY(), -1.5f);
}

TEST_F(ActionCurveTest, RotationsTurnStraightToTheirAngle) {
    node->setRotation(10);
    runTo(RotateBy::create(1.2f, 360), 0.5f);
    EXPECT_FLOAT_EQ(node->getRotation(), 190);
    node->setRotation(10);
    runTo(RotateTo::create(1.0f, 350), 0.5f);
    // Halfway from 10 up to 350. Taking the shorter way round, 20 degrees back, would pass through
    // 0 instead.
    EXPECT_FLOAT_EQ(node->getRotation(), 180);
}

TEST_F(ActionCurveTest, FadesGoFromTheCurrentOpacity) {
    struct Case {
        const char* name;
        std::uint8_t start;
        ActionInterval* fade;
        float t;
        std::uint8_t expected;
    };
    // Opacity is a whole number, so half of 255, 127.5, is expected as 128. A fade in from 100
    // still ends at 255, and a fifth of a fade out leaves 255 * 0.8 = 204.
    const Case cases[] = {
        {"fade in, halfway", 0, FadeIn::create(0.3f), 0.5f, 128},
        {"fade in from half", 100, FadeIn::create(0.3f), 1.0f, 255},
        {"fade out, end", 255, FadeOut::create(0.5f), 1.0f, 0},
        {"fade out, a fifth", 255, FadeOut::create(0.5f), 0.2f, 204},
        {"fade to, up", 50, FadeTo::create(1.0f, 150), 0.5f, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        node->setOpacity(c.start);
        runTo(c.fade, c.t);
        EXPECT_EQ(node->getOpacity(), c.expected);
    }
}

} // namespace
