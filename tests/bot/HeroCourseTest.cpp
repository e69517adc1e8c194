/*
 * Checks the shortcuts of HeroCourse against its plain frame-by-frame stepping. Each case brings a
 * course to its starting point, then compares state, lift and being in the air for up to 120
 * frames ahead, along with the bounds given for a stretch of frames.
 */
#include "bot/HeroCourse.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using bot::HeroCourse;

// Skipping ahead gives her course to the last bit, as stepping it does: the planner relies on it.
TEST(HeroCourseTest, SkippingFramesAheadIsSteppingThemOneByOne) {
    struct Case {
        const char* name;
        HeroCourse start;
        int tapAfter; // frames stepped before a tap; -1: no tap
    };
    const Case cases[] = {
        {"running", HeroCourse(bot::HERO_RUNNING, 0, 0, 0), -1},
        {"a first jump from the ground", HeroCourse(bot::HERO_RUNNING, 0, 0, 0), 0},
        {"a double jump near the top", HeroCourse(bot::HERO_FIRST_JUMP, 120.5f, 17, 0), 3},
        {"a double jump begun late", HeroCourse(bot::HERO_FIRST_JUMP, 20, 44, 0), 2},
        {"a double jump about to land", HeroCourse(bot::HERO_DOUBLE_JUMP, 30, 45, 88.25f), -1},
        {"a tap in a double jump", HeroCourse(bot::HERO_DOUBLE_JUMP, 140, 10, 96), 1},
        {"a super form", HeroCourse(bot::HERO_SUPER_FORM, 12, 0, 0), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeroCourse stepped = c.start;
        // For both -1 and 0 this loop does nothing; they differ below, where 0 taps at once and -1
        // not at all.
        for (int frame = 0; frame < c.tapAfter; ++frame) {
            stepped.step();
        }
        if (c.tapAfter >= 0) {
            stepped.tap();
        }
        // This copy stays put while `stepped` moves one step each turn, so the two are always
        // exactly `frames` steps apart.
        const HeroCourse tapped = stepped;
        for (int frames = 1; frames <= 120; ++frames) {
            stepped.step();
            const HeroCourse skipped = tapped.after(frames);
            ASSERT_EQ(skipped.state(), stepped.state()) << frames << " frames on";
            // The floats must be equal, not just near, so a shortcut that rounds differently from
            // the repeated steps fails here.
            ASSERT_EQ(skipped.lift(), stepped.lift()) << frames << " frames on";
            ASSERT_EQ(tapped.liftAfter(frames), stepped.lift()) << frames << " frames on";
            ASSERT_EQ(tapped.isInTheAirAfter(frames), stepped.isInTheAir()) << frames << " frames on";
            // Between any two frames so far she stays within the bounds the planner skips by.
            const int first = frames / 3 + 1;
            // The stretch runs from frame 1 to 1 at first and from 41 to 120 at last, and is never
            // empty. As its start moves along, the extremes are gathered afresh by walking from
            // `tapped` each time.
            HeroCourse walked = tapped;
            float lowest = 1e9f;
            float highest = -1e9f;
            for (int frame = 1; frame <= frames; ++frame) {
                walked.step();
                if (frame >= first) {
                    lowest = std::min(lowest, walked.lift());
                    highest = std::max(highest, walked.lift());
                }
            }
            // The bounds may be loose, but only outwards: a floor above her true lowest lift could
            // make a planner skip a frame in which she touches something.
            ASSERT_LE(tapped.floorAfter(first, frames), lowest) << first << " to " << frames;
            ASSERT_GE(tapped.ceilingAfter(first, frames), highest) << first << " to " << frames;
        }
    }
}

} // namespace
