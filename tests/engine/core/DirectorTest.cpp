// The frame loop: the order of one frame, scene switches, the drawing transform and the loop's switch.

#include "engine/actions/Actions.h"
#include "engine/core/Node.h"
#include "engine/core/Renderer.h"
#include "engine/core/Scheduler.h"
#include "tests/support/EngineTest.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace eng;

namespace {

// Points at the running test's log, so that the renderer, the probes and plain lambdas can write
// to one list and their order shows. It is set in SetUp and null outside a test.
std::vector<std::string>* frameLog = nullptr;

// Does not check for null, so it may be called only between the fixture's SetUp and the end of its
// TearDown.
void note(const std::string& what) { frameLog->push_back(what); }

// Marks where drawing begins and ends in the log. The transform comes unchanged from the base
// class, so the positions the probes record are the engine's own mapping.
class RecordingRenderer : public Renderer {
public:
    AffineTransform beginFrame(const ScreenShape& shape) override {
        note("begin");
        return Renderer::beginFrame(shape);
    }
    void endFrame() override { note("end"); }
};

// Notes each phase of a frame it takes part in, and where it is drawn.
class Probe : public Node {
public:
    static Probe* create() { return createAndInit<Probe>(); }
    void update(float dt) override {
        note("update");
        // Holds for the default interval only: a probe in a test that sets another interval must
        // not schedule its update.
        EXPECT_FLOAT_EQ(dt, 1.0f / 60);
    }
    void tick(float) { note("timer"); }
    void draw(Renderer&, const AffineTransform& nodeToWorld) override {
        note("draw");
        drawnAt = nodeToWorld.apply({0, 0});
        // Subtracting the mapped origin removes the translation and leaves the scale of each axis:
        // at twice the size with y flipped this is (2, -2).
        drawnUnit = nodeToWorld.apply({1, 1}) - drawnAt;
    }
    void onEnter() override {
        Node::onEnter();
        note("enter");
    }
    void onExit() override {
        Node::onExit();
        note("exit");
    }
    void cleanup() override {
        Node::cleanup();
        note("cleanup");
    }
    Vec2 drawnAt;
    Vec2 drawnUnit;
};

class DirectorTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Set before a test body creates its first probe, since entering a scene already notes.
        frameLog = &log;
    }
    void TearDown() override {
        // The base goes first while the log is still connected: a probe that exits or is cleaned
        // up during it still calls note, which needs the pointer.
        EngineTest::TearDown();
        frameLog = nullptr;
    }
    // A scene holding one probe.
    Scene* probeScene(Probe** probe) {
        Scene* scene = Scene::create();
        *probe = Probe::create();
        // From here the scene keeps the probe alive. The pointer handed back is a plain one, so a
        // test that looks at the probe after its scene is gone must hold a RefPtr of its own.
        scene->addChild(*probe);
        return scene;
    }
    std::vector<std::string> log;
};

TEST_F(DirectorTest, AFrameRunsInputActionsUpdatesTimersDrawingThenDrains) {
    Probe* probe = nullptr;
    director().runWithScene(probeScene(&probe));
    director().setRenderer(std::make_unique<RecordingRenderer>());
    director().setInputHook([] { note("input"); });
    // The delay is one frame long and the sequence repeats, so the action notes once in each
    // frame.
    probe->runAction(RepeatForever::create(
        Sequence::create({DelayTime::create(1.0f / 60), CallFunc::create([] { note("action"); })})));
    probe->scheduleUpdate();
    // An interval of 0 makes the timer fire every frame.
    probe->schedule(&Probe::tick, 0.0f);
    // The scene entered inside runWithScene, so its "enter" is dropped here and the log starts
    // with the frame.
    log.clear();
    RefPtr<Node> pooledWatch = Node::create(); // autoreleased now, drained at the end of the frame
    // One reference is the watch's and one the pool's; the drain at the end of the frame takes the
    // pool's away and leaves 1.
    EXPECT_EQ(pooledWatch->referenceCount(), 2u);
    director().drawFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"input", "action", "update", "timer", "begin", "draw", "end"}));
    EXPECT_EQ(pooledWatch->referenceCount(), 1u);

    // A frame caught up on after a stall does all of that but the drawing.
    log.clear();
    // A fresh node is needed, as the first one has already left the pool. It shows that a frame
    // without drawing drains too.
    pooledWatch = Node::create();
    director().updateFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"input", "action", "update", "timer"}));
    EXPECT_EQ(pooledWatch->referenceCount(), 1u);
    // The frame that drew and the one that did not both count.
    EXPECT_EQ(director().getFrameCount(), 2u);
}

// The overlay is drawn over every scene and runs whatever scene runs beneath it; the one it replaces goes.
TEST_F(DirectorTest, TheOverlayIsDrawnOverEveryScene) {
    Probe* sceneProbe = nullptr;
    director().runWithScene(probeScene(&sceneProbe));
    director().setRenderer(std::make_unique<RecordingRenderer>());
    Probe* overlay = Probe::create();
    // The overlay alone schedules its update, so the single "update" in the frame below is its
    // own, while "draw" comes once from each probe.
    overlay->scheduleUpdate();
    overlay->runAction(RepeatForever::create(
        Sequence::create({DelayTime::create(1.0f / 60), CallFunc::create([] { note("overlay action"); })})));
    log.clear();
    // The overlay enters within this call, unlike a replacing scene, which waits for the next
    // frame.
    director().setOverlay(overlay);
    EXPECT_EQ(log, (std::vector<std::string>{"enter"}));
    EXPECT_EQ(director().getOverlay(), overlay);

    // Each probe notes its own update and drawing: the scene's first, then the overlay's.
    Probe* nextProbe = nullptr;
    director().replaceScene(probeScene(&nextProbe));
    log.clear();
    director().drawFrame();
    // The exit, cleanup and enter are those of the two scenes' probes. The overlay notes none of
    // them, so it stays entered across the switch.
    EXPECT_EQ(log, (std::vector<std::string>{"exit", "cleanup", "enter", "overlay action", "update", "begin",
                                             "draw", "draw", "end"}));
    EXPECT_EQ(overlay->drawnAt, nextProbe->drawnAt) << "in the scene's design units";

    log.clear();
    // Taking the overlay away stops and cleans it up at once. The plain pointer to it is not used
    // after this.
    director().setOverlay(nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"exit", "cleanup"}));
    director().drawFrame();
    EXPECT_EQ(std::count(log.begin(), log.end(), "draw"), 1);
}

TEST_F(DirectorTest, DrawingMapsDesignUnitsToThePicturesPixelsWithYFlipped) {
    struct Case {
        const char* name;
        Size frame;
        Size visible;
        Vec2 originAt;
        float scale;
    };
    // originAt is where the design's bottom left lands, in pixels from the top left. On the 2400
    // wide screen the picture is 960 * 2 = 1920 wide, which leaves (2400 - 1920) / 2 = 240 on each
    // side. In portrait the scale is 540 / 720 = 0.75 and the picture 405 high; the bar above is
    // (960 - 405) / 2 = 277.5, rounded down to 277, and 277 + 405 = 682.
    const Case cases[] = {
        {"design size", {960, 540}, {960, 540}, {0, 540}, 1},
        {"twice as big", {1920, 1080}, {960, 540}, {0, 1080}, 2},
        {"wider screen: bars beside", {2400, 1080}, {960, 540}, {240, 1080}, 2},
        {"narrower and smaller", {720, 540}, {720, 540}, {0, 540}, 1},
        {"portrait: bars above and below", {540, 960}, {720, 540}, {0, 682}, 0.75f},
    };
    director().setRenderer(std::make_unique<RecordingRenderer>());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        director().setFrameSize(c.frame);
        Probe* probe = nullptr;
        // The scene is made by a function after the frame size is set, because the visible size is
        // chosen for the window as it is at the request. The drawFrame below both switches to it
        // and draws it.
        director().replaceScene([&] { return probeScene(&probe); });
        director().drawFrame();
        EXPECT_EQ(director().getVisibleSize(), c.visible);
        EXPECT_FLOAT_EQ(director().getContentScale(), c.scale);
        EXPECT_EQ(probe->drawnAt, c.originAt);
        EXPECT_EQ(probe->drawnUnit, Vec2(c.scale, -c.scale));
        EXPECT_EQ(director().getRunningScene()->getContentSize(), c.visible);
    }
}

TEST_F(DirectorTest, AResizedWindowShowsTheSameSceneScaledToFitAndTheNextSceneTakesItsShape) {
    director().setRenderer(std::make_unique<RecordingRenderer>());
    director().setFrameSize({1280, 720});
    Probe* first = nullptr;
    director().runWithScene(probeScene(&first));
    director().setFrameSize({1024, 768});
    runFrames(1);
    EXPECT_EQ(director().getVisibleSize(), Size(960, 540)) << "the running scene keeps its shape";
    // The width is what limits the size: 1024 / 960 is about 1.07, while 768 / 540 is about 1.42.
    const float scale = 1024.0f / 960;
    EXPECT_FLOAT_EQ(director().getContentScale(), scale);
    EXPECT_FLOAT_EQ(first->drawnUnit.x, scale);
    // The picture is 576 pixels high, which leaves a bar of (768 - 576) / 2 = 96 above it, so the
    // design's bottom edge lies at 96 + 576 = 672.
    EXPECT_FLOAT_EQ(first->drawnAt.y,
                    std::floor((768 - std::round(540 * scale)) / 2) + std::round(540 * scale))
        << "letter-boxed: the picture stands in the middle of the window";

    Probe* second = nullptr;
    Size builtFor;
    director().replaceScene([&] {
        // The function runs inside replaceScene, and during it the director answers with the new
        // scene's visible size. Layout code that asks for the size while building therefore gets
        // the right one, though the old scene is still running.
        builtFor = director().getVisibleSize();
        return probeScene(&second);
    });
    EXPECT_EQ(builtFor, Size(720, 540)) << "a new scene is built for the window as it is";
    EXPECT_EQ(director().getVisibleSize(), Size(960, 540)) << "until it runs, the old one keeps its own";
    runFrames(1);
    EXPECT_EQ(director().getVisibleSize(), Size(720, 540));
    // 720 by 540 has the window's own shape, so there are no bars and the bottom left lands in the
    // window's corner.
    EXPECT_EQ(second->drawnAt, Vec2(0, 768));
}

TEST_F(DirectorTest, ASceneBuiltForANamedVisibleSizeKeepsItOnAnyWindowWithBars) {
    director().setRenderer(std::make_unique<RecordingRenderer>());
    director().setFrameSize({960, 540});
    Probe* probe = nullptr;
    Size builtFor;
    director().replaceScene(
        [&] {
            builtFor = director().getVisibleSize();
            return probeScene(&probe);
        },
        {720, 540});
    EXPECT_EQ(builtFor, Size(720, 540));
    runFrames(1);
    EXPECT_EQ(director().getVisibleSize(), Size(720, 540));
    // The scale is 1, so the 720 wide picture leaves (960 - 720) / 2 = 120 on each side.
    EXPECT_EQ(probe->drawnAt, Vec2(120, 540)) << "pillar-boxed on the 16:9 window";

    Size nextBuiltFor;
    director().replaceScene([&] {
        nextBuiltFor = director().getVisibleSize();
        return Scene::create();
    });
    // No frame has to run for this: the function was called within replaceScene, while the scene
    // with the named size was still on screen.
    EXPECT_EQ(nextBuiltFor, Size(960, 540)) << "the next scene takes the window's shape again";
}

// A redraw shows the scene and the overlay again, as they stand, and runs none of a frame's steps: a frozen
// picture whose overlay changed.
TEST_F(DirectorTest, ARedrawDrawsSceneAndOverlayAndRunsNothing) {
    director().setRenderer(std::make_unique<RecordingRenderer>());
    Probe* probe = nullptr;
    director().runWithScene(probeScene(&probe));
    director().setInputHook([] { note("input"); });
    Probe* overlay = Probe::create();
    overlay->scheduleUpdate();
    director().setOverlay(overlay);
    // The input hook and both updates are in place, so a redraw that ran any of these steps would
    // show it in the log.
    probe->scheduleUpdate();
    log.clear();
    const std::uint64_t frames = director().getFrameCount();
    director().redrawFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "draw", "draw", "end"}));
    EXPECT_EQ(director().getFrameCount(), frames);

    director().stopAnimation();
    log.clear();
    director().redrawFrame();
    EXPECT_TRUE(log.empty()) << "a stopped frame loop draws nothing";
}

TEST_F(DirectorTest, ReplaceSceneTakesEffectAtTheStartOfTheNextFrame) {
    Probe* oldProbe = nullptr;
    Probe* newProbe = nullptr;
    director().runWithScene(probeScene(&oldProbe));
    // Keeps the old probe alive after its scene is freed, so that its state can be read below.
    RefPtr<Probe> oldWatch(oldProbe);
    runFrames(1);
    const std::uint64_t scenesRun = director().getScenesRun();
    // Ten seconds long, so it is still running at the switch and only the old scene's cleanup can
    // end it.
    oldProbe->runAction(MoveBy::create(10.0f, {1, 0}));
    director().replaceScene(probeScene(&newProbe));
    EXPECT_NE(director().getRunningScene(), newProbe->getParent());
    EXPECT_EQ(director().getScenesRun(), scenesRun);
    log.clear();
    director().setInputHook([&] { note("input"); });
    runFrames(1);
    EXPECT_EQ(director().getRunningScene(), newProbe->getParent());
    EXPECT_EQ(director().getScenesRun(), scenesRun + 1) << "counted as the new scene runs";
    // The switch comes before the input step, so input of this frame already meets the new scene.
    EXPECT_EQ(log, (std::vector<std::string>{"exit", "cleanup", "enter", "input"}));
    // The old scene is gone; its nodes were stopped and freed with it.
    EXPECT_EQ(oldWatch->getParent(), nullptr);
    EXPECT_EQ(oldWatch->getNumberOfRunningActions(), 0u);
    // What is left is the watch's own reference: neither the scene, the action nor the pool still
    // holds the probe.
    EXPECT_EQ(oldWatch->referenceCount(), 1u);
}

// Two taps in one frame that each ask for a new screen get the first; a scene is built for a request only
// when it counts, and a maker's null asks for nothing.
TEST_F(DirectorTest, OnlyTheFirstSceneChangeAskedForBeforeTheSwitchCounts) {
    Probe* firstProbe = nullptr;
    Probe* secondProbe = nullptr;
    director().runWithScene(Scene::create());
    runFrames(1);
    // A null leaves no request pending, so the next call still counts as the first.
    director().replaceScene([] { return static_cast<Scene*>(nullptr); });
    EXPECT_FALSE(director().isSceneChangePending());

    Scene* first = probeScene(&firstProbe);
    director().replaceScene(first);
    // This scene is already built when it is passed in and is simply not taken. The function given
    // below is not even called, which the count of 0 shows.
    director().replaceScene(probeScene(&secondProbe));
    int built = 0;
    director().replaceScene([&] {
        ++built;
        return Scene::create();
    });
    EXPECT_EQ(built, 0);
    EXPECT_TRUE(director().isSceneChangePending());
    runFrames(1);
    EXPECT_EQ(director().getRunningScene(), first);
    EXPECT_FALSE(director().isSceneChangePending());

    // The next frame asks afresh.
    director().replaceScene([&] {
        ++built;
        return Scene::create();
    });
    // The function runs within the call, before the frame that makes the switch.
    EXPECT_EQ(built, 1);
    runFrames(1);
    EXPECT_NE(director().getRunningScene(), first);
}

// A scene that replaces another settles for the director's scene settling time as it enters, unless it has
// a time of its own; the first scene takes input at once.
TEST_F(DirectorTest, AReplacingSceneSettlesForTheSceneSettlingTime) {
    director().setSceneSettlingTime(0.3f);
    Scene* first = Scene::create();
    director().runWithScene(first);
    runFrames(1);
    EXPECT_FALSE(first->isSettling());

    Scene* next = Scene::create();
    director().replaceScene(next);
    runFrames(1);
    EXPECT_TRUE(next->isSettling());
    // With the frame in which the scene entered, these make 18. The settling ends with the one
    // after.
    runFrames(17);
    EXPECT_TRUE(next->isSettling()) << "18 frames make 0.3 s";
    runFrames(1);
    EXPECT_FALSE(next->isSettling());

    Scene* ownTime = Scene::create();
    ownTime->setSettlingTime(1.0f);
    director().replaceScene(ownTime);
    // Thirty frames are 0.5 s, past the director's 0.3 s but short of the scene's own 1 s, so its
    // own time must have won.
    runFrames(30);
    EXPECT_TRUE(ownTime->isSettling());
}

TEST_F(DirectorTest, AStoppedLoopRunsNothing) {
    Probe* probe = nullptr;
    director().runWithScene(probeScene(&probe));
    // 60 units in a second are one unit a frame, so the position counts the frames that really
    // ran.
    probe->runAction(MoveBy::create(1.0f, {60, 0}));
    runFrames(10);
    director().stopAnimation();
    EXPECT_FALSE(director().isAnimating());
    runFrames(100);
    EXPECT_EQ(frame(), 10u);
    EXPECT_FLOAT_EQ(probe->getPositionX(), 10);
    director().startAnimation();
    runFrames(10);
    // The move goes on from 10 where it stopped; the 100 frames asked for in between are not
    // caught up on.
    EXPECT_FLOAT_EQ(probe->getPositionX(), 20);
}

TEST_F(DirectorTest, PurgeLeavesAFreshDirectorWithTheDefaults) {
    director().setAnimationInterval(1.0 / 30);
    director().setFrameSize({100, 100});
    runScene();
    runFrames(3);
    Director::purge();
    // Has to come before the next call of director(), which makes a new one; existing() only
    // looks.
    EXPECT_EQ(Director::existing(), nullptr);
    EXPECT_EQ(director().getRunningScene(), nullptr);
    EXPECT_DOUBLE_EQ(director().getAnimationInterval(), 1.0 / 60);
    EXPECT_DOUBLE_EQ(director().getScheduler()->getFrameInterval(), 1.0 / 60);
    EXPECT_EQ(director().getDesignResolutionSize(), Size(960, 540));
    // The 100 by 100 window set before the purge no longer has any effect.
    EXPECT_EQ(director().getVisibleSize(), Size(960, 540));
    EXPECT_EQ(frame(), 0u);
}

TEST_F(DirectorTest, TimersFollowTheAnimationInterval) {
    director().setAnimationInterval(1.0 / 30);
    Probe* probe = nullptr;
    director().runWithScene(probeScene(&probe));
    // A timer is used here and not the probe's update, which expects steps of 1/60 s.
    probe->schedule(&Probe::tick, 1.0f);
    probe->runAction(MoveBy::create(1.0f, {30, 0}));
    // 29 frames of 1/30 s are about 0.97 s, just short of the timer's second. The thirtieth
    // completes it, and the move of 30 units ends on the same frame.
    runFrames(29);
    EXPECT_EQ(std::count(log.begin(), log.end(), "timer"), 0);
    runFrames(1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "timer"), 1);
    EXPECT_FLOAT_EQ(probe->getPositionX(), 30);
}

} // namespace
