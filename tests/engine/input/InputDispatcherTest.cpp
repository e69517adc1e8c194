#include "engine/core/Layer.h"
#include "engine/core/Ref.h"
#include "tests/engine/input/InputTestSupport.h"

#include <functional>
#include <gmock/gmock.h>

using eng::Layer;
using eng::Node;
using eng::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class InputDispatcherTest : public eng::test::InputTest {
protected:
    // A node covering the whole screen at the given z under the running scene.
    Node* addNode(const char* name, int z, bool claims, bool swallows, Node* parent = nullptr) {
        // Without a parent the node goes straight under the scene. The size is the visible size of
        // the moment, so a later change of frame size does not carry over to it.
        Node* node = Node::create();
        node->setContentSize(director().getVisibleSize());
        (parent ? parent : scene)->addChild(node, z);
        input().addTouchListener(recordingListener(name, claims, swallows), node);
        return node;
    }

    void SetUp() override {
        // The base set-up comes first: the scene is run on the director it prepares.
        InputTest::SetUp();
        scene = runScene();
    }

    eng::Scene* scene = nullptr;
};

TEST_F(InputDispatcherTest, ASwallowedClaimNeverReachesTheNodeBelow) {
    addNode("below", 0, true, false);
    addNode("above", 1, true, true);
    touchDown({100, 100});
    touchMove({120, 100});
    touchUp({120, 100});
    EXPECT_THAT(heard, ElementsAre("above began", "above moved", "above ended"));
}

// A settling node (a dialog that has just shown) lets new touches through to what is below it until its
// time is over, counted from each time it enters; its children settle with it.
TEST_F(InputDispatcherTest, ASettlingNodeAndItsChildrenTakeNoNewTouchUntilItsTimeIsOver) {
    // The button sits above the dialog and both swallow, so whichever name is heard tells how far
    // down the touch got.
    addNode("below", 0, true, false);
    Node* dialog = addNode("dialog", 1, true, true);
    addNode("button", 0, true, true, dialog);
    dialog->setSettlingTime(5.0f / 60);
    // Taken out without clean-up and added again, the same dialog enters a second time, and the
    // count has to restart there. The first tap uses frames 1 and 2 and runFrames uses 3 and 4, so
    // the second touch down is dispatched in frame 5, when 5/60 s are over.
    dialog->removeFromParentAndCleanup(false);
    scene->addChild(dialog, 1); // shown again: it settles from now
    tap({100, 100});            // the frames of its two steps: 1 and 2 of the 5
    runFrames(2);
    EXPECT_THAT(heard, ElementsAre("below began", "below ended"));
    heard.clear();
    tap({100, 100}); // 5 frames on: it takes touches again
    EXPECT_THAT(heard, ElementsAre("button began", "button ended"));
}

// It settles anew each time it shows again: entering the scene, becoming visible after it was hidden,
// or, for a layer, its touch coming back on (a run back in play after a dialog). A node that stays as it
// is does not settle again.
TEST_F(InputDispatcherTest, ANodeSettlesAnewEachTimeItShowsAgain) {
    addNode("below", 0, true, false);
    Layer* dialog = Layer::create();
    dialog->setContentSize(director().getVisibleSize());
    dialog->setTouchEnabled(true);
    dialog->setSettlingTime(3.0f / 60);
    scene->addChild(dialog, 1);
    input().addTouchListener(recordingListener("dialog", true, true), dialog);
    struct Case {
        const char* name;
        std::function<void()> showAgain;
        bool settles;
    };
    const Case cases[] = {
        {"entering the scene again",
         [&] {
             dialog->removeFromParentAndCleanup(false);
             scene->addChild(dialog, 1);
         },
         true},
        {"visible again",
         [&] {
             dialog->setVisible(false);
             dialog->setVisible(true);
         },
         true},
        {"its touch on again",
         [&] {
             dialog->setTouchEnabled(false);
             dialog->setTouchEnabled(true);
         },
         true},
        {"visible and touched as it was",
         [&] {
             dialog->setVisible(true);
             dialog->setTouchEnabled(true);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runFrames(3);
        heard.clear();
        c.showAgain();
        tap({100, 100}); // frames 1 and 2 of its 3
        runFrames(1);
        tap({100, 100});
        if (c.settles) {
            EXPECT_THAT(heard, ElementsAre("below began", "below ended", "dialog began", "dialog ended"));
        } else {
            EXPECT_THAT(heard, ElementsAre("dialog began", "dialog ended", "dialog began", "dialog ended"));
        }
    }
}

TEST_F(InputDispatcherTest, ASecondInputHookLeavesTheDispatcherAndItsListenersInPlace) {
    addNode("bound", 0, true, false);
    // In a debug build the call has to die, which happens in a child process. In a release build
    // it runs right here, so the tap below also shows that the refused hook did not replace the
    // dispatcher's own.
    EXPECT_DEBUG_DEATH(director().setInputHook([] {}), "already has an input hook");
    tap({100, 100});
    EXPECT_THAT(heard, ElementsAre("bound began", "bound ended"));
}

TEST_F(InputDispatcherTest, ANonSwallowingClaimLetsTheNodeBelowClaimToo) {
    // Both nodes claim and neither swallows, so each hears the end as well, in the order in which
    // they were asked.
    addNode("below", 0, true, false);
    addNode("above", 1, true, false);
    touchDown({100, 100});
    touchUp({100, 100});
    EXPECT_THAT(heard, ElementsAre("above began", "below began", "above ended", "below ended"));
}

TEST_F(InputDispatcherTest, OnlyTheClaimerHearsTheMovesAndTheEnd) {
    addNode("claimer", 0, true, false);
    // The upper node is asked first and returns false, so its log stops at "began" while the touch
    // goes on down to the claimer.
    addNode("declines", 1, false, false);
    touchDown({100, 100});
    touchUp({100, 100});
    EXPECT_THAT(heard, ElementsAre("declines began", "claimer began", "claimer ended"));
}

TEST_F(InputDispatcherTest, TopMostDrawnNodeIsAskedFirst) {
    // Drawing order: parent's z<0 child, parent, parent's z>=0 children, then the later sibling.
    Node* parent = addNode("parent", 0, false, false);
    // Every listener here declines, so one touch down asks them all and the log is the full order:
    // the reverse of drawing. Among equal z the node added later is drawn later, so
    // overParentLater comes before overParent.
    addNode("behindParent", -1, false, false, parent);
    addNode("overParent", 0, false, false, parent);
    addNode("overParentLater", 0, false, false, parent);
    addNode("lowerZSibling", -5, false, false);
    addNode("laterSibling", 0, false, false);
    touchDown({10, 10});
    EXPECT_THAT(heard, ElementsAre("laterSibling began", "overParentLater began", "overParent began",
                                   "parent began", "behindParent began", "lowerZSibling began"));
}

TEST_F(InputDispatcherTest, HiddenPausedAndDetachedNodesHearNothing) {
    Node* hiddenParent = addNode("hiddenParent", 0, false, false);
    hiddenParent->setVisible(false);
    // The child is visible itself; it is silenced by its hidden parent.
    addNode("childOfHidden", 0, false, false, hiddenParent);
    addNode("paused", 0, false, false)->pause();
    Node* detached = Node::create();
    // This listener would claim without swallowing, so if it were asked its name would show up
    // beside "plain".
    input().addTouchListener(recordingListener("detached", true, false), detached);
    addNode("plain", 0, false, false);
    touchDown({10, 10});
    EXPECT_THAT(heard, ElementsAre("plain began"));
}

TEST_F(InputDispatcherTest, ALayerWithTouchOffHearsNothing) {
    Layer* layer = Layer::create();
    scene->addChild(layer);
    input().addTouchListener(recordingListener("layer", true, true), layer);
    // A new layer has touch off although its listener is already bound. Turning touch on is
    // enough, with no second binding.
    tap({10, 10});
    EXPECT_THAT(heard, IsEmpty());
    layer->setTouchEnabled(true);
    tap({10, 10});
    EXPECT_THAT(heard, ElementsAre("layer began", "layer ended"));
}

TEST_F(InputDispatcherTest, AClaimerThatLeavesTheSceneIsCancelled) {
    Node* node = addNode("node", 0, true, true);
    touchDown({10, 10});
    // The claimer leaves in the middle of the touch: it hears one cancel, and the move and the end
    // that follow reach nobody.
    node->removeFromParent();
    touchMove({20, 10});
    touchUp({20, 10});
    EXPECT_THAT(heard, ElementsAre("node began", "node cancelled"));
}

TEST_F(InputDispatcherTest,
       WindowPixelsBecomeDesignUnitsOfThePictureAndTouchesBeginningInTheBarsReachNothing) {
    // 2400 x 1080 shows the 960 x 540 scene twice as large, with bars 240 pixels wide beside it.
    director().setFrameSize({2400, 1080});
    director().replaceScene([] { return static_cast<eng::Scene*>(eng::Scene::create()); });
    runFrames(1);
    Node* node = Node::create();
    director().getRunningScene()->addChild(node);
    std::vector<Vec2> began;
    std::vector<Vec2> ended;
    eng::TouchListener* listener = eng::TouchListener::create();
    listener->onBegan = [&began](eng::Touch* touch) {
        began.push_back(touch->getLocation());
        return true;
    };
    listener->onEnded = [&ended](eng::Touch* touch) { ended.push_back(touch->getLocation()); };
    input().addTouchListener(listener, node);

    input().queueTouchBegan(1, {440, 80});
    input().queueTouchEnded(1, {2300, 80}); // a touch that began on the picture ends in a bar
    input().queueTouchBegan(2, {100, 500}); // left bar
    input().queueTouchEnded(2, {500, 500});
    input().queueTouchBegan(3, {2200, 500}); // right bar
    runFrames(1);
    EXPECT_EQ(began, std::vector<Vec2>{Vec2(100, 500)});
    EXPECT_EQ(ended, std::vector<Vec2>{Vec2(1030, 500)});

    // The same mapping on its own, and a touch handed over in design units (a recorded one) as it is.
    EXPECT_FALSE(input().locateTouch(eng::TouchPhase::Began, {100, 500}));
    EXPECT_EQ(input().locateTouch(eng::TouchPhase::Ended, {100, 500}), Vec2(-70, 290));
    input().queueTouchAt(eng::TouchPhase::Began, 4, {12.25f, 7});
    runFrames(1);
    EXPECT_EQ(began.back(), Vec2(12.25f, 7));
}

TEST_F(InputDispatcherTest, KeysReachRunningNodesOnly) {
    std::vector<eng::KeyCode> keys;
    auto bindKeys = [&keys](Node* node) {
        eng::KeyListener* listener = eng::KeyListener::create();
        listener->onKeyReleased = [&keys](eng::KeyCode key) { keys.push_back(key); };
        input().addKeyListener(listener, node);
    };
    Node* running = Node::create();
    scene->addChild(running);
    bindKeys(running);
    // This node is never added to the scene. Were it heard too, Back would be in the list twice.
    bindKeys(Node::create());
    input().queueKeyReleased(eng::KeyCode::Back);
    runFrames(1);
    EXPECT_THAT(keys, ElementsAre(eng::KeyCode::Back));
}

// An overlay that answers a key itself (the back key closing it) keeps it from what it covers; once it
// has gone, the key reaches them again, top-most first.
TEST_F(InputDispatcherTest, ASwallowingKeyListenerIsTheLastToHearAKey) {
    std::vector<std::string> heard;
    auto bindKeys = [&heard](Node* node, const std::string& name, bool swallows) {
        eng::KeyListener* listener = eng::KeyListener::create();
        listener->setSwallowKeys(swallows);
        listener->onKeyReleased = [&heard, name](eng::KeyCode) { heard.push_back(name); };
        input().addKeyListener(listener, node);
    };
    bindKeys(scene, "screen", false);
    Node* button = Node::create();
    scene->addChild(button, 1);
    bindKeys(button, "button", false);
    Node* overlay = Node::create();
    scene->addChild(overlay, 5);
    bindKeys(overlay, "overlay", true);
    input().queueKeyReleased(eng::KeyCode::Back);
    runFrames(1);
    EXPECT_THAT(heard, ElementsAre("overlay"));
    heard.clear();
    overlay->removeFromParent();
    input().queueKeyReleased(eng::KeyCode::Back);
    runFrames(1);
    EXPECT_THAT(heard, ElementsAre("button", "screen"));
}

TEST_F(InputDispatcherTest, ABoundNodeDiesOnceNothingElseHoldsIt) {
    // Counted while the scene is already running, so the number must come back exactly once the
    // node and its listener are gone. A listener binding that kept the node alive would leave it
    // higher.
    const std::int64_t baseline = eng::Ref::liveObjectCount();
    Node* node = addNode("node", 0, true, true);
    node->removeFromParent();
    runFrames(2);
    EXPECT_EQ(eng::Ref::liveObjectCount(), baseline);
}

// The dispatcher hears of a node left to it whenever its last other holder lets go: a parent taking its
// bound children with it, or a holder outside any scene. A node held again before the input step lives.
TEST_F(InputDispatcherTest, BoundNodesLeftToTheDispatcherDieAtTheNextInputStepWhoeverLetGoLast) {
    const std::int64_t baseline = eng::Ref::liveObjectCount();
    Node* parent = addNode("parent", 0, false, false);
    addNode("child", 0, true, true, parent);
    eng::RefPtr<Node> kept(addNode("kept", 1, false, false));
    kept->removeFromParent();
    parent->removeFromParent();
    runFrames(2);
    EXPECT_EQ(eng::Ref::liveObjectCount(), baseline + 2) << "the parent and its child are gone";

    Node* keptNode = kept.get();
    kept.reset();
    eng::RefPtr<Node> again(keptNode); // taken up again before the input step
    runFrames(2);
    EXPECT_EQ(eng::Ref::liveObjectCount(), baseline + 2) << "a node held again lives on";
    again.reset();
    runFrames(1);
    EXPECT_EQ(eng::Ref::liveObjectCount(), baseline);
}

TEST_F(InputDispatcherTest, HeldInputCancelsHeldTouchesAndDropsNewOnes) {
    addNode("node", 0, true, true);
    touchDown({10, 10});
    // Holding cancels the claimed touch, and the tap made meanwhile leaves no trace, not even
    // after the release. The touches all use id 1, so the last tap also shows that the cancelled
    // touch has freed its id.
    input().holdInput();
    tap({10, 10});
    input().releaseInput();
    tap({10, 10});
    EXPECT_THAT(heard, ElementsAre("node began", "node cancelled", "node began", "node ended"));
}

} // namespace
