// Actions end and hand over on exact frame boundaries, however they are combined and however long they run.

#include "engine/actions/Actions.h"
#include "engine/core/Node.h"
#include "tests/support/EngineTest.h"

#include <cmath>
#include <string>
#include <vector>

using namespace eng;

namespace {

// Animation-like: `pictures` equal slices of its duration. Notes the frame of every start of a run and of
// every change of picture, picking the picture the way a frame animation does.
class FlipBook : public ActionInterval {
public:
    static FlipBook* create(int pictures, float secondsPerPicture, std::vector<std::uint64_t>* changes) {
        return createAndInit<FlipBook>(pictures, secondsPerPicture, changes);
    }
    bool init(int pictures, float secondsPerPicture, std::vector<std::uint64_t>* changes) {
        _pictures = pictures;
        _secondsPerPicture = secondsPerPicture;
        _changes = changes;
        return initWithDuration(secondsPerPicture * static_cast<float>(pictures));
    }
    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        _shown = -1;
    }
    void update(float) override {
        int picture = 0;
        while (picture + 1 < _pictures &&
               hasReached((picture + 1) * static_cast<double>(_secondsPerPicture))) {
            ++picture;
        }
        if (picture != _shown) {
            _shown = picture;
            _changes->push_back(Director::getInstance()->getFrameCount());
        }
    }

private:
    int _pictures = 1;
    float _secondsPerPicture = 0;
    int _shown = -1;
    std::vector<std::uint64_t>* _changes = nullptr;
};

class ActionTimingTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        node = Node::create();
        runScene()->addChild(node);
    }

    // Runs the action from between frames and returns the frame on which it ended.
    std::uint64_t endFrame(Action* action, std::uint64_t limit = 100000) {
        node->runAction(action);
        while (node->getNumberOfRunningActions() > 0 && frame() < limit) {
            director().drawFrame();
        }
        return frame();
    }

    Node* node = nullptr;
};

TEST_F(ActionTimingTest, LeafActionsEndOnTheFrameTheirDurationReaches) {
    struct Case {
        const char* name;
        float duration;
        std::uint64_t frame;
    };
    const Case cases[] = {
        {"the jump", 0.8f, 48},
        {"one frame", 1.0f / 60, 1},
        {"a fifth of a frame", 0.2f / 60, 1},
        {"zero", 0.0f, 1},
        {"0.1 s", 0.1f, 6},
        {"0.3 s", 0.3f, 18},
        {"0.7 s", 0.7f, 42},
        {"1.2 s", 1.2f, 72},
        {"1.5 s", 1.5f, 90},
        {"one animation frame", 1.0f / 12, 5},
        {"0.05 s", 0.05f, 3},
        {"a long wait", 50.0f, 3000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::uint64_t start = frame();
        EXPECT_EQ(endFrame(MoveBy::create(c.duration, {10, 0})) - start, c.frame);
    }
}

TEST_F(ActionTimingTest, SequenceHandsOverOnTheExactFrame) {
    std::vector<std::uint64_t> calls;
    node->runAction(Sequence::create(
        {MoveBy::create(0.5f, {30, 0}), CallFunc::create([&] { calls.push_back(frame()); }),
         MoveBy::create(0.5f, {0, 60}), CallFunc::create([&] { calls.push_back(frame()); })}));
    runFrames(30);
    EXPECT_EQ(calls, std::vector<std::uint64_t>{30});
    EXPECT_FLOAT_EQ(node->getPositionX(), 30);
    EXPECT_NEAR(node->getPositionY(), 0, 1e-3);
    runFrames(30);
    EXPECT_EQ(calls, (std::vector<std::uint64_t>{30, 60}));
    EXPECT_EQ(node->getPosition(), Vec2(30, 60));
}

TEST_F(ActionTimingTest, PartsThatEndBetweenFramesHandTheirRestToTheNext) {
    struct Case {
        const char* name;
        int parts;
        float partFrames;
        std::uint64_t frame;
    };
    const Case cases[] = {
        {"two parts of a frame and a half", 2, 1.5f, 3},
        {"four parts of a frame and a quarter", 4, 1.25f, 5},
        {"six thirds of a frame", 6, 1.0f / 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<FiniteTimeAction*> parts;
        for (int i = 0; i < c.parts; ++i) {
            parts.push_back(MoveBy::create(c.partFrames / 60, {1, 0}));
        }
        const std::uint64_t start = frame();
        EXPECT_EQ(endFrame(Sequence::create(parts)) - start, c.frame);
    }
}

TEST_F(ActionTimingTest, RepeatOfAQuarterSecondEndsOnFrameFifteenTimesN) {
    for (unsigned times : {1u, 4u, 100u, 2400u}) {
        SCOPED_TRACE(times);
        const std::uint64_t start = frame();
        EXPECT_EQ(endFrame(Repeat::create(DelayTime::create(0.25f), times), 1000000) - start, 15u * times);
    }
}

TEST_F(ActionTimingTest, AnimationPicturesStayExactForTenMinutes) {
    // Five pictures at 1/12 s each: every picture shows for exactly 5 frames, however long it repeats.
    // The first picture shows from the first step (frame 1); a repeated round shows it again in the frame
    // the last round ended, as that frame's leftover starts the new round.
    std::vector<std::uint64_t> changes;
    node->runAction(RepeatForever::create(FlipBook::create(5, 1.0f / 12, &changes)));
    runFrames(36000);
    ASSERT_EQ(changes.size(), 36000u / 5 + 1);
    EXPECT_EQ(changes[0], 1u);
    for (std::size_t i = 1; i < changes.size(); ++i) {
        ASSERT_EQ(changes[i], 5 * i) << "change " << i;
    }
}

TEST_F(ActionTimingTest, RepeatOfASequenceWithInstantsKeepsTheBeat) {
    std::vector<std::uint64_t> calls;
    node->runAction(Repeat::create(
        Sequence::create({DelayTime::create(1.0f / 12), CallFunc::create([&] { calls.push_back(frame()); })}),
        12));
    runFrames(100);
    ASSERT_EQ(calls.size(), 12u);
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i], 5 * (i + 1));
    }
}

TEST_F(ActionTimingTest, SpawnLastsAsLongAsItsLongestPartAndHandsOverFromIt) {
    std::uint64_t after = 0;
    node->runAction(Sequence::create(
        {Spawn::create({MoveBy::create(0.2f, {12, 0}), ScaleTo::create(0.5f, 2.0f), CallFunc::create([] {})}),
         CallFunc::create([&] { after = frame(); })}));
    runFrames(12);
    EXPECT_FLOAT_EQ(node->getPositionX(), 12); // the short part has ended and stays put
    EXPECT_LT(node->getScale(), 2.0f);
    runFrames(18);
    EXPECT_EQ(after, 30u);
    EXPECT_FLOAT_EQ(node->getScale(), 2.0f);
}

TEST_F(ActionTimingTest, NestedCompositesAddUpWithoutDrift) {
    // 3 × (0.25 + 2 × 1/12 + spawn of 0.5) = 3 × 55 frames; a repeat inside a sequence hands over only
    // what its last round left.
    FiniteTimeAction* round =
        Sequence::create({DelayTime::create(0.25f), Repeat::create(DelayTime::create(1.0f / 12), 2),
                          Spawn::create({DelayTime::create(0.5f), DelayTime::create(0.1f)})});
    EXPECT_EQ(endFrame(Repeat::create(round, 3)), 165u);
}

TEST_F(ActionTimingTest, ZeroRepeatsAndEmptyCompositesEndOnTheirFirstStep) {
    EXPECT_EQ(endFrame(Repeat::create(DelayTime::create(1.0f), 0)), 1u);
    EXPECT_EQ(endFrame(Sequence::create(std::vector<FiniteTimeAction*>{})), 2u);
    EXPECT_EQ(endFrame(Spawn::create(std::vector<FiniteTimeAction*>{})), 3u);
}

} // namespace
