// Call-backs as the last part of a chain, including those that tear down what runs them.

#include "engine/actions/Actions.h"
#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"
#include "tests/support/EngineTest.h"

#include <string>
#include <vector>

using namespace eng;

namespace {

class Hero : public Node {
public:
    static Hero* create() { return createAndInit<Hero>(); }
    void landed() { log.push_back("landed"); }
    void moveDone(Node* node) {
        log.push_back("moveDone");
        node->removeFromParent();
    }
    std::vector<std::string> log;
};

class CallFuncTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
    }
    Scene* scene = nullptr;
};

TEST_F(CallFuncTest, MemberCallBacksReachTheirObjectAndNode) {
    Hero* hero = Hero::create();
    Node* sprite = Node::create();
    scene->addChild(hero);
    hero->addChild(sprite);
    RefPtr<Node> watch(sprite);
    sprite->runAction(Sequence::create({MoveBy::create(0.1f, {5, 0}), CallFunc::create(hero, &Hero::landed),
                                        CallFuncN::create(hero, &Hero::moveDone)}));
    runFrames(6);
    EXPECT_EQ(hero->log, (std::vector<std::string>{"landed", "moveDone"}));
    EXPECT_EQ(watch->getParent(), nullptr);
    EXPECT_EQ(watch->getNumberOfRunningActions(), 0u);
}

TEST_F(CallFuncTest, ACallBackThatDestroysItsNodeEndsTheChainSafely) {
    // The node's last owner lets go inside its own call-back; the rest of that step runs on a live node.
    int after = 0;
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(Sequence::create(
        {DelayTime::create(0.05f), CallFuncN::create([](Node* n) { n->removeFromParent(); }),
         CallFunc::create([&] { ++after; }), DelayTime::create(1.0f), CallFunc::create([&] { ++after; })}));
    const std::int64_t live = Ref::liveObjectCount();
    runFrames(120);
    EXPECT_EQ(after, 1);
    EXPECT_LT(Ref::liveObjectCount(), live);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(CallFuncTest, StoppingAllActionsInACallBackLetsTheRestOfThatFrameRun) {
    // The landing pattern: the inner chain's call-back stops everything and starts running again; the
    // outer chain's call-back, due in the same frame, still lands.
    RefPtr<Hero> hero = Hero::create();
    scene->addChild(hero.get());
    RefPtr<Action> runLoop = RepeatForever::create(DelayTime::create(0.05f));
    auto run = [&] {
        hero->log.push_back("run");
        hero->stopAllActions();
        hero->runAction(runLoop.get());
    };
    RefPtr<FiniteTimeAction> jumpOne =
        Sequence::create({Spawn::create({JumpBy::create(0.8f, {0, 0}, 130, 1), DelayTime::create(1.0f / 3)}),
                          CallFunc::create(run)});
    hero->runAction(Sequence::create({jumpOne.get(), CallFunc::create([&] {
                                          hero->log.push_back("land");
                                          run();
                                      })}));
    runFrames(47);
    EXPECT_TRUE(hero->log.empty());
    runFrames(1);
    EXPECT_EQ(hero->log, (std::vector<std::string>{"run", "land", "run"}));
    EXPECT_EQ(hero->getNumberOfRunningActions(), 1u);
    EXPECT_FLOAT_EQ(hero->getPositionY(), 0);
    runFrames(10);
    EXPECT_EQ(hero->getNumberOfRunningActions(), 1u);
}

TEST_F(CallFuncTest, ACallBackMayReplaceTheScene) {
    Node* node = Node::create();
    scene->addChild(node);
    Scene* next = nullptr;
    int afterSwitch = 0;
    node->runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] {
                                          next = Scene::create();
                                          director().replaceScene(next);
                                      }),
                                      DelayTime::create(0.1f), CallFunc::create([&] { ++afterSwitch; })}));
    runFrames(6);
    EXPECT_EQ(director().getRunningScene(), scene);
    runFrames(1);
    EXPECT_EQ(director().getRunningScene(), next);
    runFrames(20);
    // The old scene was cleaned up when it left: the rest of the chain never ran.
    EXPECT_EQ(afterSwitch, 0);
}

TEST_F(CallFuncTest, AChainThatRunsItselfAgainRestartsFromTheBeginning) {
    std::vector<std::uint64_t> calls;
    Node* node = Node::create();
    scene->addChild(node);
    RefPtr<Action> loop;
    loop = Sequence::create({MoveBy::create(0.1f, {10, 0}), CallFuncN::create([&](Node* n) {
                                 calls.push_back(frame());
                                 n->runAction(loop.get());
                             })});
    node->runAction(loop.get());
    runFrames(30);
    EXPECT_EQ(calls, (std::vector<std::uint64_t>{6, 12, 18, 24, 30}));
    EXPECT_FLOAT_EQ(node->getPositionX(), 50);
    node->stopAllActions();
    loop.reset(); // the chain's call-back refers to `loop`: let it go before it goes out of scope
}

} // namespace
