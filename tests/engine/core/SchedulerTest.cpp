// Updates and timers counted in whole frames, with call-backs that tear down what they run on.

#include "engine/core/Scheduler.h"

#include "engine/core/Node.h"
#include "tests/support/EngineTest.h"

#include <functional>
#include <string>
#include <vector>

using namespace eng;

namespace {

// Records the frame of every call, and runs an optional hook inside each.
class Ticker : public Node {
public:
    static Ticker* create(std::string name, std::vector<std::string>* log) {
        return createAndInit<Ticker>(std::move(name), log);
    }
    bool init(std::string name, std::vector<std::string>* log) {
        _name = std::move(name);
        _log = log;
        return Node::init();
    }
    void tick(float) { record("tick"); }
    void once(float) { record("once"); }
    void update(float) override { record("update"); }

    std::vector<std::uint64_t> frames;
    // Runs after each recorded call, updates and timers alike, so a hook meant for one of them
    // must tell them apart itself.
    std::function<void(Ticker*)> hook;

private:
    using Node::init;
    void record(const char* what) {
        frames.push_back(Director::getInstance()->getFrameCount());
        // The log is optional: Limited below passes null and uses the frames alone.
        if (_log) {
            _log->push_back(std::string(what) + " " + _name);
        }
        // The hook comes last, after the call is recorded, because it may remove this node and
        // with it the node's last owner.
        if (hook) {
            hook(this);
        }
    }

    std::string _name;
    std::vector<std::string>* _log = nullptr;
};

class SchedulerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
    }
    // The returned pointer owns nothing; it can be used while something such as the scene keeps
    // the node.
    Ticker* add(const std::string& name) {
        Ticker* ticker = Ticker::create(name, &log);
        scene->addChild(ticker);
        return ticker;
    }
    std::vector<std::string> log;
    Scene* scene = nullptr;
};

// Multiples of n up to and including `last`: everyNth(60, 230) is 60, 120, 180. n must not be
// zero, or the loop would not end.
std::vector<std::uint64_t> everyNth(std::uint64_t n, std::uint64_t last) {
    std::vector<std::uint64_t> frames;
    for (std::uint64_t f = n; f <= last; f += n) {
        frames.push_back(f);
    }
    return frames;
}

TEST_F(SchedulerTest, AOneSecondTimerFiresOnEverySixtiethFrameForTenMinutes) {
    Ticker* ticker = add("a");
    ticker->schedule(&Ticker::tick, 1.0f);
    runFrames(36000);
    // Compares all 600 frame numbers, so a timer that drifts by a single frame anywhere in the run
    // fails, even if its total is right.
    EXPECT_EQ(ticker->frames, everyNth(60, 36000));
}

TEST_F(SchedulerTest, IntervalsRoundToWholeFrames) {
    struct Case {
        const char* name;
        float interval;
        std::uint64_t every;
    };
    // Intervals are multiplied by 60 and rounded, but never below one frame: 0.008 seconds is 0.48
    // frames, which rounds to 0 and is raised to 1.
    const Case cases[] = {
        {"every frame", 0.0f, 1},     {"a tenth", 0.1f, 6},         {"half a frame", 0.008f, 1},
        {"1.4 frames", 1.4f / 60, 1}, {"1.6 frames", 1.6f / 60, 2}, {"half a second", 0.5f, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ticker* ticker = add(c.name);
        const std::uint64_t start = frame();
        ticker->schedule(&Ticker::tick, c.interval);
        runFrames(120);
        std::vector<std::uint64_t> expected;
        for (std::uint64_t f : everyNth(c.every, 120)) {
            // The frame count goes on from case to case. The second case starts at frame 120, so
            // its first tick is due on 126.
            expected.push_back(start + f);
        }
        EXPECT_EQ(ticker->frames, expected);
        ticker->removeFromParent();
    }
}

TEST_F(SchedulerTest, ScheduleOnceFiresOnceAfterTheRoundedDelay) {
    Ticker* soon = add("soon");
    Ticker* later = add("later");
    soon->scheduleOnce(&Ticker::once, 0.0f);
    later->scheduleOnce(&Ticker::once, 2.5f);
    // Runs well past the later delay of 2.5 × 60 = 150 frames, so a second firing would show up.
    runFrames(400);
    EXPECT_EQ(soon->frames, std::vector<std::uint64_t>{1});
    EXPECT_EQ(later->frames, std::vector<std::uint64_t>{150});
}

TEST_F(SchedulerTest, PausedTargetsFreezeAndGoOnFromTheSameCount) {
    Ticker* paused = add("paused");
    Ticker* running = add("running");
    paused->schedule(&Ticker::tick, 1.0f);
    paused->scheduleUpdate();
    running->schedule(&Ticker::tick, 1.0f);
    runFrames(30);
    // The timer has counted 30 of its 60 frames here. It keeps them through the pause, so it needs
    // just 30 more after resuming at frame 130.
    paused->pause();
    runFrames(100);
    paused->resume();
    runFrames(100);
    EXPECT_EQ(paused->frames.size(), 30u + 100 + 2); // updates on frames 1-30 and 131-230, ticks on 160, 220
    EXPECT_EQ(std::count(log.begin(), log.end(), "tick paused"), 2);
    EXPECT_EQ(running->frames, everyNth(60, 230));
}

TEST_F(SchedulerTest, UpdatesRunBeforeTimersEachInTheOrderScheduled) {
    // Added to the scene as a, b but scheduled as b, a: the expected log follows the scheduling,
    // not the tree.
    Ticker* a = add("a");
    Ticker* b = add("b");
    b->schedule(&Ticker::tick, 0.0f);
    a->schedule(&Ticker::tick, 0.0f);
    b->scheduleUpdate();
    a->scheduleUpdate();
    // The repeated call neither adds a second update nor moves b behind a.
    b->scheduleUpdate(); // twice is once
    runFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"update b", "update a", "tick b", "tick a"}));
}

TEST_F(SchedulerTest, RepeatCountsAndReschedulingReplaceTheTimer) {
    class Limited : public Ticker {
    public:
        static Limited* create() { return createAndInit<Limited>("limited", nullptr); }
        void scheduleThree() {
            // The 2 counts repeats after the first call, so there are three calls: the first after
            // the delay of 0.1 seconds, on frame 6, and the others 30 frames apart, on 36 and 66.
            scheduleSelector(static_cast<ScheduleSelector>(&Ticker::tick), 0.5f, 2, 0.1f);
        }
    };
    Limited* limited = Limited::create();
    scene->addChild(limited);
    limited->scheduleThree();
    runFrames(200);
    EXPECT_EQ(limited->frames, (std::vector<std::uint64_t>{6, 36, 66}));

    Ticker* ticker = add("re");
    ticker->schedule(&Ticker::tick, 1.0f);
    // Ten frames short of the first tick. Had the old timer survived the rescheduling, it would
    // fire on frame 260.
    runFrames(50);
    ticker->schedule(&Ticker::tick, 0.5f); // counts afresh from frame 250
    runFrames(60);
    EXPECT_EQ(ticker->frames, (std::vector<std::uint64_t>{280, 310}));
}

TEST_F(SchedulerTest, CallBacksMayDestroyAnyTargetIncludingTheirOwn) {
    Ticker* first = add("first");
    Ticker* second = add("second");
    Ticker* third = add("third");
    for (Ticker* ticker : {first, second, third}) {
        ticker->schedule(&Ticker::tick, 0.0f);
        ticker->scheduleUpdate();
    }
    // The first removes (and so destroys) itself and the third in its update; the second unschedules
    // itself in its timer and schedules a new node, which starts on the next frame.
    first->hook = [&](Ticker* self) {
        // The third goes first, while the node still has a parent to ask. Its update was due later
        // in this same frame and must not run any more.
        self->getParent()->removeChild(third);
        self->removeFromParent();
    };
    Ticker* late = nullptr;
    second->hook = [&](Ticker* self) {
        // The hook also runs after the update, when the last log line is "update second"; this
        // check lets it act in the timer alone.
        if (!log.empty() && log.back() == "tick second") {
            // Drops the update along with the timer, so the second leaves no line in the log after
            // frame 1.
            self->unscheduleAllCallbacks();
            late = add("late");
            late->schedule(&Ticker::tick, 0.0f);
        }
    };
    AutoreleasePool::drain(); // the scene is their only owner: removing them destroys them
    const std::int64_t live = Ref::liveObjectCount();
    runFrames(3);
    // The first and the third are destroyed, and `late` is new.
    EXPECT_EQ(Ref::liveObjectCount(), live - 2 + 1);
    // The first three lines are frame 1. The first was destroyed in its update, before timers ran,
    // so it has no tick; each "tick late" is one later frame.
    EXPECT_EQ(log, (std::vector<std::string>{"update first", "update second", "tick second", "tick late",
                                             "tick late"}));
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->frames, (std::vector<std::uint64_t>{2, 3}));
}

TEST_F(SchedulerTest, AOneShotMayScheduleItselfAgain) {
    Ticker* ticker = add("again");
    // Schedules the same call-back while its one-shot is still being fired. If the scheduler
    // discarded the timer by its call-back afterwards, the new one would be lost and the frames
    // would end at 30.
    ticker->hook = [](Ticker* self) { self->scheduleOnce(&Ticker::once, 0.5f); };
    ticker->scheduleOnce(&Ticker::once, 0.5f);
    // Stops before the fourth firing, which would be due on frame 120.
    runFrames(100);
    EXPECT_EQ(ticker->frames, (std::vector<std::uint64_t>{30, 60, 90}));
}

} // namespace
