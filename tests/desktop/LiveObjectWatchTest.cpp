/*
 * Checks that the watch, given a frame number and a scene on each call, measures every return to
 * the cover against the first visit and reports objects still alive.
 */
#include "desktop/LiveObjectWatch.h"

#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"
#include "tests/support/EngineTest.h"

namespace {

class LiveObjectWatchTest : public EngineTest {};

TEST_F(LiveObjectWatchTest, EveryVisitOnTheCoverFindsWhatARunLeftBehind) {
    desktop::LiveObjectWatch watch;
    std::uint64_t frame = 0;
    const auto backOnTheCover = [&] {
        EXPECT_TRUE(watch.check(++frame, SceneKind::RUN));
        return watch.check(++frame, SceneKind::COVER);
    };
    EXPECT_TRUE(watch.check(++frame, SceneKind::COVER)) << "the first visit sets the baseline";
    EXPECT_TRUE(backOnTheCover());
    EXPECT_TRUE(backOnTheCover());

    // Held until the test ends, so the node is still alive at both later visits.
    const eng::RefPtr<eng::Node> leaked(eng::Node::create());
    EXPECT_TRUE(watch.check(++frame, SceneKind::COVER)) << "staying on the cover is no new visit";
    EXPECT_FALSE(backOnTheCover());
    EXPECT_FALSE(backOnTheCover()) << "every later visit finds it too";
}

} // namespace
