#include "bot/JumpPlanner.h"

#include <gtest/gtest.h>
#include <span>
#include <string>
#include <vector>

namespace {

using bot::HeroCourse;
using bot::PlanInputs;
using bot::TrackedThing;

// One choice of a planner made for it alone.
bot::PlanVerdict choosePlan(const PlanInputs& inputs) { return bot::JumpPlanner().choose(inputs); }
double scorePlan(const PlanInputs& inputs, std::span<const int> newTaps) {
    return bot::JumpPlanner().score(inputs, newTaps);
}

// Her boxes at her run spot as the run shows them: her picture, and her hit box (its front lower part).
const eng::Rect HERO_BOX(150, 113, 84, 104);
const eng::Rect HERO_HIT_BOX(192, 113, 42, 69);
constexpr int REACTION = 7;

struct Outcome {
    int taps = 0;
    // The first frame the thing overlapped her (her picture, or her hit box for a shell); 0: never.
    int metAt = 0;
    bool metInTheAir = false;
};

eng::Rect movedBy(const eng::Rect& box, float dx, float dy) {
    return eng::Rect({box.origin.x + dx, box.origin.y + dy}, box.size);
}

// One thing coming at her at a steady speed, the planner asked every frame with its taps reaching her
// REACTION + 1 frames later, as the bot plays; watched until the thing has passed her.
Outcome playOut(TrackedThing thing, bool isProtected = false) {
    Outcome outcome;
    HeroCourse hero(bot::HERO_RUNNING, 0, 0, 0);
    std::vector<int> taps;
    const eng::Rect& herTouch = thing.kind == bot::KIND_SHELL ? HERO_HIT_BOX : HERO_BOX;
    for (int frame = 1; frame <= 400 && thing.box.getMaxX() > HERO_BOX.getMinX() - 1; ++frame) {
        PlanInputs inputs;
        inputs.course = hero;
        inputs.heroBox = HERO_BOX;
        inputs.heroHitBox = HERO_HIT_BOX;
        inputs.isProtected = isProtected;
        const std::vector<TrackedThing> things = {thing};
        inputs.things = things;
        std::vector<int> pending;
        for (int at : taps) {
            if (at > frame - 1) {
                pending.push_back(at - (frame - 1));
            }
        }
        inputs.pendingTaps = pending;
        inputs.firstTapFrame = REACTION + 1;
        if (choosePlan(inputs).tapNow) {
            taps.push_back(frame - 1 + inputs.firstTapFrame);
            ++outcome.taps;
        }
        for (int at : taps) {
            if (at == frame) {
                hero.tap();
            }
        }
        hero.step();
        thing.box = movedBy(thing.box, thing.velocity.x, thing.velocity.y);
        if (outcome.metAt == 0 && thing.box.intersectsRect(movedBy(herTouch, 0, hero.lift()))) {
            outcome.metAt = frame;
            outcome.metInTheAir = hero.isInTheAir();
        }
    }
    return outcome;
}

// A thing of `kind` coming in from the right edge at `speed` units a frame, `bottom` above the ground line.
TrackedThing coming(int kind, float bottom, eng::Size size, float speed) {
    return {kind, eng::Rect({900, bottom}, size), {-speed, 0}, {}};
}

TEST(JumpPlannerTest, JumpsOverWhatHurtsOntoWhatItKillsAndUpToShells) {
    struct Case {
        const char* name;
        TrackedThing thing;
        bool meets;
        bool inTheAir;
        int fewestTaps;
        int mostTaps;
    };
    const Case cases[] = {
        {"a small stone: a jump over it", coming(15, 107, {37, 53}, 6), false, false, 1, 1},
        {"a big stone: over it, double-jumping to be safe", coming(15, 70, {64, 100}, 6), false, false, 1, 2},
        {"a pillar too tall for one jump: a double jump", coming(14, 100, {20, 150}, 6), false, false, 2, 2},
        {"a deer: jumped onto", coming(1, 82, {110, 130}, 7.5f), true, true, 1, 1},
        {"a beetle flying low: jumped onto", coming(0, 160, {60, 40}, 8), true, true, 1, 1},
        {"a flower out of reach: left alone", coming(3, 500, {45, 45}, 5), false, false, 0, 0},
        {"a shell in reach: taken", coming(bot::KIND_SHELL, 300, {40, 40}, 8), true, true, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = playOut(c.thing);
        EXPECT_EQ(outcome.metAt != 0, c.meets);
        EXPECT_EQ(outcome.metInTheAir, c.inTheAir);
        EXPECT_GE(outcome.taps, c.fewestTaps);
        EXPECT_LE(outcome.taps, c.mostTaps);
    }
}

TEST(JumpPlannerTest, AShieldIsWorthKeepingAndNoJumpEscapesATrap) {
    PlanInputs inputs;
    inputs.heroBox = HERO_BOX;
    inputs.heroHitBox = HERO_HIT_BOX;
    inputs.firstTapFrame = REACTION + 1;
    // A stone already at her feet: too late for any jump.
    const std::vector<TrackedThing> atHerFeet = {{15, eng::Rect(240, 107, 37, 53), {-6, 0}, {}}};
    inputs.things = atHerFeet;
    EXPECT_TRUE(choosePlan(inputs).trapped);
    inputs.isProtected = true;
    EXPECT_FALSE(choosePlan(inputs).trapped) << "the shield pays";
    EXPECT_GT(scorePlan(inputs, {}), 0) << "but it is a loss";

    inputs.isProtected = false;
    inputs.graceFrames = 60;
    EXPECT_FALSE(choosePlan(inputs).trapped) << "in her grace period nothing hurts";
}

// The planner shares her course and what each thing meets between plans and skips the frames in which she
// is surely above a thing; every plan must cost what scoring it the plain way, on its own, gives. The
// scenes put her on the ground, in either jump, with taps on their way.
TEST(JumpPlannerTest, EveryPlanCostsWhatScoringItOnItsOwnGives) {
    struct Case {
        const char* name;
        HeroCourse course;
        std::vector<int> pending;
        bool isProtected = false;
        int graceFrames = 0;
    };
    // Things reaching her from the first frames to the last the plans look at, low and high.
    const std::vector<TrackedThing> crowd = {
        {15, eng::Rect(240, 107, 37, 53), {-6, 0}, {}},
        {bot::KIND_SHELL, eng::Rect(450, 300, 40, 40), {-8, 0}, {}},
        {14, eng::Rect(420, 100, 20, 150), {-6, 0}, {}},
        {0, eng::Rect(500, 160, 60, 40), {-8, 0}, {}},
        {0, eng::Rect(650, 330, 60, 40), {-8, -2}, {}},
        {15, eng::Rect(600, 107, 37, 53), {-6, 0}, {}},
        {1, eng::Rect(700, 82, 110, 130), {-7.5f, 0}, {}},
        {bot::KIND_BOSS, eng::Rect(500, 100, 150, 200), {-3, 0}, {}},
        {16, eng::Rect(760, 60, 90, 50), {-6, 0}, {}},
    };
    const Case cases[] = {
        {"on the ground", HeroCourse(bot::HERO_RUNNING, 0, 0, 0), {}},
        {"on the ground, a tap on its way", HeroCourse(bot::HERO_RUNNING, 0, 0, 0), {3}},
        {"in a first jump", HeroCourse(bot::HERO_FIRST_JUMP, 90, 10, 0), {}},
        {"in a first jump, a double on its way", HeroCourse(bot::HERO_FIRST_JUMP, 60, 30, 0), {5}},
        {"in a double jump", HeroCourse(bot::HERO_DOUBLE_JUMP, 150, 12, 100), {}},
        {"protected, in her grace", HeroCourse(bot::HERO_RUNNING, 0, 0, 0), {}, true, 30},
    };
    bot::JumpPlanner planner;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlanInputs inputs;
        inputs.course = c.course;
        inputs.heroBox = HERO_BOX;
        inputs.heroHitBox = HERO_HIT_BOX;
        inputs.isProtected = c.isProtected;
        inputs.graceFrames = c.graceFrames;
        inputs.things = crowd;
        inputs.pendingTaps = c.pending;
        inputs.firstTapFrame = REACTION + 1;
        std::vector<std::vector<int>> plans = {{}};
        for (int wait : bot::FIRST_TAP_WAITS) {
            const int first = inputs.firstTapFrame + wait;
            plans.push_back({first});
            for (int gap : bot::SECOND_TAP_GAPS) {
                plans.push_back({first, first + gap});
            }
        }
        std::vector<double> costs;
        planner.scoreEveryPlan(inputs, costs);
        ASSERT_EQ(costs.size(), plans.size());
        for (std::size_t i = 0; i < plans.size(); ++i) {
            EXPECT_EQ(costs[i], planner.score(inputs, plans[i])) << "plan " << i;
        }
    }
}

} // namespace
