// Running actions per node: restarts, order, pausing, and removal at any moment.

#include "engine/core/ActionManager.h"

#include "engine/actions/Actions.h"
#include "engine/core/Node.h"
#include "tests/support/EngineTest.h"

#include <string>
#include <vector>

using namespace eng;

namespace {

class ActionManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
    }
    Node* add() {
        Node* node = Node::create();
        scene->addChild(node);
        return node;
    }
    // A call-back that writes `name` into the log.
    CallFunc* note(std::string name) {
        return CallFunc::create([this, name] { log.push_back(name); });
    }
    Scene* scene = nullptr;
    std::vector<std::string> log;
};

// At 60 frames a second the move covers one unit a frame. The restart at 30 drops the 30 units
// still to go and adds a full 60, giving 90, and the third run gives 150. The RefPtr keeps the
// action alive once it has finished, so it can be run again.
TEST_F(ActionManagerTest, RunningAStoredActionAgainRestartsIt) {
    Node* node = add();
    RefPtr<Action> move = MoveBy::create(1.0f, {60, 0});
    node->runAction(move.get());
    runFrames(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 30);
    // Still running: it restarts from where the node is now, keeping one slot.
    node->runAction(move.get());
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    runFrames(60);
    EXPECT_FLOAT_EQ(node->getPositionX(), 90);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // Finished: it runs again from the beginning.
    node->runAction(move.get());
    runFrames(60);
    EXPECT_FLOAT_EQ(node->getPositionX(), 150);
}

// An action belongs to one node at a time: running it on the second takes it from the first, which
// stays at 30, while the second makes the whole move from its own start.
TEST_F(ActionManagerTest, AnActionRunOnAnotherNodeMovesThere) {
    Node* first = add();
    Node* second = add();
    RefPtr<Action> move = MoveBy::create(1.0f, {60, 0});
    first->runAction(move.get());
    runFrames(30);
    second->runAction(move.get());
    runFrames(60);
    EXPECT_FLOAT_EQ(first->getPositionX(), 30);
    EXPECT_FLOAT_EQ(second->getPositionX(), 60);
    EXPECT_EQ(first->getNumberOfRunningActions(), 0u);
}

// The nodes join the scene as a, b, but b runs an action first, so b steps first. Its later action
// b2 joins b's group and comes before a1, though a1 was started earlier. The three delays end
// together in frame 6.
TEST_F(ActionManagerTest, StepOrderIsByNodeThenByStart) {
    Node* a = add();
    Node* b = add();
    b->runAction(Sequence::create({DelayTime::create(0.1f), note("b1")}));
    a->runAction(Sequence::create({DelayTime::create(0.1f), note("a1")}));
    b->runAction(Sequence::create({DelayTime::create(0.1f), note("b2")}));
    runFrames(6);
    EXPECT_EQ(log, (std::vector<std::string>{"b1", "b2", "a1"}));
}

TEST_F(ActionManagerTest, StopByActionAndByTag) {
    Node* node = add();
    Action* tagged = node->runAction(MoveBy::create(1.0f, {60, 0}));
    tagged->setTag(7);
    Action* other = node->runAction(RotateBy::create(1.0f, 60));
    EXPECT_EQ(node->getActionByTag(7), tagged);
    EXPECT_EQ(node->getActionByTag(8), nullptr);
    runFrames(10);
    node->stopActionByTag(7);
    node->stopAction(other);
    node->stopAction(other); // no longer running: nothing happens
    runFrames(10);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);
    EXPECT_FLOAT_EQ(node->getRotation(), 10);
}

// The 500 paused frames count for nothing: 20 frames before the pause and 39 after make 59, and
// the call-back comes with the 60th.
TEST_F(ActionManagerTest, PausedNodesFreezeAndGoOnFromTheSameFrame) {
    Node* node = add();
    node->runAction(Sequence::create({MoveBy::create(1.0f, {60, 0}), note("done")}));
    runFrames(20);
    node->pause();
    runFrames(500);
    EXPECT_FLOAT_EQ(node->getPositionX(), 20);
    node->resume();
    runFrames(39);
    EXPECT_TRUE(log.empty());
    runFrames(1);
    EXPECT_EQ(log, std::vector<std::string>{"done"});
}

// The delay of 0.05 s ends in frame 3, so the call-back changes other nodes' actions while the
// manager is stepping. The victim is freed there, and the bystander swaps its endless action for
// one that lasts a single frame.
TEST_F(ActionManagerTest, ACallBackMayStopAndDestroyOtherNodesMidStep) {
    Node* killer = add();
    Node* victim = add();
    Node* bystander = add();
    victim->runAction(RepeatForever::create(MoveBy::create(0.1f, {1, 0})));
    bystander->runAction(RepeatForever::create(MoveBy::create(0.1f, {1, 0})));
    killer->runAction(Sequence::create({DelayTime::create(0.05f), CallFunc::create([&] {
                                            victim->removeFromParent();
                                            bystander->stopAllActions();
                                            bystander->runAction(MoveBy::create(1.0f / 60, {100, 0}));
                                        })}));
    AutoreleasePool::drain(); // the scene is the only owner of each node
    const std::int64_t live = Ref::liveObjectCount();
    runFrames(3);
    EXPECT_LT(Ref::liveObjectCount(), live);
    EXPECT_EQ(scene->getChildrenCount(), 2u);
    EXPECT_EQ(bystander->getNumberOfRunningActions(), 1u); // started in frame 3, first steps in frame 4
    runFrames(1);
    EXPECT_EQ(bystander->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, ADyingNodeTakesItsActionsWithIt) {
    std::int64_t live = 0;
    {
        RefPtr<Node> loose = Node::create();
        // This node joins no scene, so the test resumes it itself.
        loose->resume();
        loose->runAction(RepeatForever::create(MoveBy::create(1.0f, {1, 0})));
        // Draining drops the pool's references, which leaves `loose` as the node's owner, so the
        // closing brace destroys it.
        AutoreleasePool::drain();
        live = Ref::liveObjectCount();
        runFrames(5);
    }
    EXPECT_EQ(Ref::liveObjectCount(), live - 3); // the node, the repeat and the move
    // Stepping on after the node's death shows that the manager holds no entry that still leads to
    // it.
    runFrames(5);
}

// Stopping the holder's actions frees the sequence, with it the call-back, and with that the last
// reference to the loose node, whose own actions then have to go while the manager is still busy
// with the holder's.
TEST_F(ActionManagerTest, StoppingActionsThatHoldTheLastReferenceToANodeStopsThatNodesActionsToo) {
    Node* holder = add();
    std::int64_t live = 0;
    {
        RefPtr<Node> loose = Node::create();
        loose->resume();
        loose->runAction(RepeatForever::create(MoveBy::create(1.0f, {1, 0})));
        // The lambda copies the RefPtr, so the call-back still owns the node after `loose` goes
        // out of scope. Its delay of a second is far from over after two frames.
        holder->runAction(Sequence::create({DelayTime::create(1.0f), CallFunc::create([loose] {})}));
        holder->runAction(MoveBy::create(1.0f, {1, 0}));
        AutoreleasePool::drain();
        live = Ref::liveObjectCount();
    }
    runFrames(2);
    holder->stopAllActions();
    // The sequence, its two parts and the move; the loose node with its repeat and its move.
    EXPECT_EQ(Ref::liveObjectCount(), live - 7);
    // The holder must still be able to run actions after the nested removal.
    holder->runAction(note("after"));
    runFrames(1);
    EXPECT_EQ(log, std::vector<std::string>{"after"});
}

} // namespace
