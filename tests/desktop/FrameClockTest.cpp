/*
 * Checks that a frame clock turns display time of any step into whole game ticks at a fixed rate,
 * with a cap on how many one call pays out.
 */
#include "desktop/FrameClock.h"

#include <gtest/gtest.h>

namespace {

constexpr double TICK = 1.0 / 60.0;

// Runs one second of real time in loops of `loopSeconds` and counts the ticks paid out.
int ticksInOneSecond(double loopSeconds) {
    desktop::FrameClock clock(TICK, 5);
    int ticks = 0;
    // The margin keeps a rounding error in the summed t from adding an extra loop at the end.
    for (double t = 0; t < 1.0 - 1e-9; t += loopSeconds) {
        ticks += clock.advance(loopSeconds);
    }
    return ticks;
}

TEST(FrameClockTest, TheGameRunsSixtyTicksASecondOnAnyDisplay) {
    struct Case {
        const char* name;
        double loopSeconds;
    };
    const Case cases[] = {
        {"60 Hz", 1.0 / 60}, {"144 Hz", 1.0 / 144}, {"30 Hz", 1.0 / 30}, {"75 Hz", 1.0 / 75}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(ticksInOneSecond(c.loopSeconds), 60, 1);
    }
}

TEST(FrameClockTest, TheFirstTickIsOwedAtOnce) {
    desktop::FrameClock clock(TICK, 5);
    EXPECT_EQ(clock.advance(0), 1);
    EXPECT_EQ(clock.advance(TICK / 2), 0);
}

TEST(FrameClockTest, ALongStallOwesOnlyAFewTicks) {
    desktop::FrameClock clock(TICK, 5);
    // Two seconds are 120 ticks; five are paid and the rest dropped, or the next half tick would
    // pay more.
    EXPECT_EQ(clock.advance(2.0), 5);
    EXPECT_EQ(clock.advance(TICK / 2), 0);
}

TEST(FrameClockTest, ResetForgetsTheTimeOwed) {
    desktop::FrameClock clock(TICK, 5);
    // Leaves 0.9 of a tick owed; without the reset another 0.5 would make 1.4 and pay one.
    clock.advance(TICK * 0.9);
    clock.reset();
    EXPECT_EQ(clock.advance(TICK * 0.5), 0);
    EXPECT_NEAR(clock.secondsToNextTick(), TICK * 0.5, 1e-12);
}

} // namespace
