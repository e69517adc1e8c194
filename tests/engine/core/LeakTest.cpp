// A busy scene, torn down by a scene switch and a purge, leaves no object behind.

#include "engine/actions/Actions.h"
#include "engine/core/Node.h"
#include "tests/support/EngineTest.h"

using namespace eng;

namespace {

class Busy : public Node {
public:
    static Busy* create() { return createAndInit<Busy>(); }
    void tick(float) { ++ticks; }
    void update(float) override { ++updates; }
    // Runs as the last step of the node's own sequence, so the node leaves the tree while one of
    // its actions is being stepped.
    void moveDone(Node* node) { node->removeFromParent(); }
    int ticks = 0;
    int updates = 0;
};

// Hundreds of nodes with chains, loops, timers and self-removing call-backs.
Scene* buildBusyScene() {
    Scene* scene = Scene::create();
    Busy* layer = Busy::create();
    scene->addChild(layer);
    layer->scheduleUpdate();
    for (int i = 0; i < 300; ++i) {
        Busy* node = Busy::create();
        layer->addChild(node, i % 7);
        // The intervals run from 0 to 0.4 seconds by i % 5.
        node->schedule(&Busy::tick, 0.1f * static_cast<float>(i % 5));
        node->scheduleOnce(&Busy::tick, 0.5f);
        node->addChild(Node::create());
        RefPtr<Node> held(node->getChildren()[0]); // a call-back that owns a reference
        node->runAction(RepeatForever::create(
            Sequence::create({RotateBy::create(0.25f, 90),
                              CallFunc::create([held] { held->setVisible(!held->isVisible()); })})));
        // A third of the nodes, 100 of 300, remove themselves after 0 to 2.97 seconds. When the
        // first test switches scenes after 120 frames, or 2 seconds, some are gone and others are
        // still moving.
        if (i % 3 == 0) {
            node->runAction(Sequence::create({MoveBy::create(0.01f * static_cast<float>(i), {5, 0}),
                                              CallFuncN::create(layer, &Busy::moveDone)}));
        }
    }
    return scene;
}

class LeakTest : public EngineTest {};

TEST_F(LeakTest, ABusySceneLeavesNothingBehind) {
    const std::int64_t baseline = Ref::liveObjectCount();
    director().runWithScene(buildBusyScene());
    runFrames(120);
    // A loose ceiling, 2100 objects over the baseline: it catches objects piling up while the
    // scene still runs, which the exact count after the purge can't show.
    EXPECT_LT(Ref::liveObjectCount(), baseline + 300 * 7);
    director().replaceScene(buildBusyScene());
    runFrames(60);
    Director::purge();
    EXPECT_EQ(Ref::liveObjectCount(), baseline);
}

// The baseline is taken with an empty scene running and the test ends with another one in its
// place, so equal counts mean that nothing of the busy scene is left.
TEST_F(LeakTest, ASceneSwitchFreesTheOldScene) {
    director().runWithScene(Scene::create());
    runFrames(1);
    const std::int64_t baseline = Ref::liveObjectCount();
    director().replaceScene(buildBusyScene());
    runFrames(90);
    director().replaceScene(Scene::create());
    runFrames(1);
    EXPECT_EQ(Ref::liveObjectCount(), baseline);
}

} // namespace
