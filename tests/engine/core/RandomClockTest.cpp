// The random generator's sequence and the clock's fixing.

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "tests/support/EngineTest.h"

#include <cstdlib>
#include <set>
#include <vector>

using namespace eng;

namespace {

class RandomClockTest : public EngineTest {};

// Each call moves the one generator the tests share, so a second draw goes on where the last
// stopped unless the generator is seeded, fixed or restored in between.
std::vector<std::int32_t> draw(int count) {
    std::vector<std::int32_t> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(Random::next());
    }
    return values;
}

TEST_F(RandomClockTest, TheSequenceForASeedIsTheSameOnEveryMachine) {
    Random::seed(42);
    // Pinned values (SplitMix64 from seed 42, high 31 bits): a change here breaks every recorded run.
    EXPECT_EQ(draw(4), (std::vector<std::int32_t>{1592498451, 343404953, 598291371, 739143935}));
    Random::seed(42);
    const std::vector<std::int32_t> again = draw(1000);
    EXPECT_EQ(again[0], 1592498451);
    std::set<std::int32_t> distinct(again.begin(), again.end());
    // Among 2^31 possible values, 1000 draws should hardly ever collide, so more than 990 distinct
    // ones leaves ample room yet still catches a short cycle.
    EXPECT_GT(distinct.size(), 990u);
    for (std::int32_t value : again) {
        ASSERT_GE(value, 0);
    }
}

TEST_F(RandomClockTest, AFixedSeedIgnoresReseedingUntilUnfixed) {
    Random::fixSeed(7);
    const std::vector<std::int32_t> fixedRun = draw(3);
    // Fixing again rewinds to the start of seed 7's sequence; without it the next draw would give
    // values four to six, not the first three.
    Random::fixSeed(7);
    Random::seed(12345);
    EXPECT_EQ(draw(3), fixedRun);
    Random::unfix();
    Random::seed(12345);
    EXPECT_NE(draw(3), fixedRun);
}

TEST_F(RandomClockTest, ASnapshotsStateReplaysTheSequenceFromThereAndRestorePutsBackTheFixing) {
    Random::seed(99);
    // Moves the state away from the seed, so that the replay has to start mid-sequence and not
    // merely from seed 99.
    draw(5);
    const Random::Snapshot start = Random::snapshot();
    const std::vector<std::int32_t> played = draw(4);

    Random::fixState(start.state);
    Random::seed(1); // a reseed of the game inside the replayed stretch
    EXPECT_EQ(draw(4), played);

    Random::restore(start);
    EXPECT_FALSE(Random::snapshot().fixed) << "the sequence was not fixed before";
    EXPECT_EQ(draw(4), played);
    Random::seed(1);
    EXPECT_NE(draw(4), played) << "reseeding works again";
}

TEST_F(RandomClockTest, RemaindersCoverTheirRangeEvenly) {
    Random::seed(1);
    int counts[10] = {};
    for (int i = 0; i < 100000; ++i) {
        // The index relies on next() never being negative. Each remainder expects 10000 of the
        // 100000 draws with a standard deviation of about 95, so the tolerance of 500 is more than
        // five deviations.
        ++counts[Random::next() % 10];
    }
    for (int count : counts) {
        EXPECT_NEAR(count, 10000, 500);
    }
}

TEST_F(RandomClockTest, AFixedLocalDateIsIndependentOfTheTimeZone) {
    // tm counts years from 1900 and months from 0, so month 1 is February. At hour 23 a zone shift
    // of one hour forward would already change the date.
    std::tm local{};
    local.tm_year = 2024 - 1900;
    local.tm_mon = 1;
    local.tm_mday = 29;
    local.tm_hour = 23;
    Clock::fixLocal(local);
    EXPECT_EQ(Clock::formatLocal("%Y_%m_%d"), "2024_02_29");
    EXPECT_EQ(Clock::localTime().tm_hour, 23);
    Clock::unfix();
    EXPECT_NE(Clock::formatLocal("%Y"), "");
}

TEST_F(RandomClockTest, RestoringASnapshotPutsBackWhatWasFixedAndWhatWasNot) {
    Clock::fix(1700000000);
    const Clock::Snapshot before = Clock::snapshot();
    std::tm replayed{};
    replayed.tm_year = 2030 - 1900;
    replayed.tm_mday = 5;
    Clock::fixLocal(replayed);
    EXPECT_EQ(Clock::formatLocal("%Y_%m_%d"), "2030_01_05");
    Clock::restore(before);
    EXPECT_EQ(Clock::now(), 1700000000);
    EXPECT_FALSE(Clock::snapshot().local) << "the local date follows the fixed time again";
    Clock::unfix();
}

TEST_F(RandomClockTest, AFixedTimeGivesItsLocalDate) {
    const char* oldZone = std::getenv("TZ");
    // Copied because setenv may invalidate what getenv returned; from here on oldZone only tells
    // whether TZ was set at all.
    const std::string savedZone = oldZone ? oldZone : "";
    setenv("TZ", "UTC", 1);
    // Makes the C library take up the changed TZ; the same call follows once the old value is
    // back, so later tests see their own zone.
    tzset();
    Clock::fix(1700000000); // 2023-11-14 22:13:20 UTC
    EXPECT_EQ(Clock::now(), 1700000000);
    EXPECT_EQ(Clock::formatLocal("%Y_%m_%d %H:%M"), "2023_11_14 22:13");
    if (oldZone) {
        setenv("TZ", savedZone.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
    Clock::unfix();
    EXPECT_GT(Clock::now(), 1700000000);
}

} // namespace
