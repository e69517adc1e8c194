// The node tree: order among siblings, removal, life in the running scene, spaces and bounds.

#include "engine/core/Node.h"

#include "engine/actions/Actions.h"
#include "tests/support/EngineTest.h"

#include <functional>
#include <string>
#include <vector>

using namespace eng;

namespace {

// Writes its life events into a shared log, each with what the engine had done to its parent by then: the
// engine's order shows in whether the parent runs, not in where this override calls the base.
class Witness : public Node {
public:
    static Witness* create(std::string name, std::vector<std::string>* log) {
        return createAndInit<Witness>(std::move(name), log);
    }
    bool init(std::string name, std::vector<std::string>* log) {
        _name = std::move(name);
        _log = log;
        return Node::init();
    }
    void onEnter() override {
        _log->push_back("enter " + _name + parentState());
        if (whenEntering) {
            whenEntering();
        }
        Node::onEnter();
    }
    void onExit() override {
        Node::onExit();
        _log->push_back("exit " + _name + parentState());
    }
    void tick(float) { _log->push_back("tick " + _name); }

    // Called as it enters, before its children do.
    std::function<void()> whenEntering;

private:
    using Node::init;
    // A node without a parent counts as one whose parent does not run. An exit line that says
    // "parent runs" therefore also proves that the node was still attached when it was written.
    std::string parentState() const {
        return getParent() != nullptr && getParent()->isRunning() ? " (parent runs)"
                                                                  : " (parent does not run)";
    }

    std::string _name;
    // Not owned: the nodes write to it until they have left the scene.
    std::vector<std::string>* _log = nullptr;
};

// Reads the children as the parent stores them, without sorting, so the tags show the order that
// the parent itself keeps.
std::vector<int> tagsOf(const Node& parent) {
    std::vector<int> tags;
    for (const RefPtr<Node>& child : parent.getChildren()) {
        tags.push_back(child->getTag());
    }
    return tags;
}

class NodeTest : public EngineTest {
protected:
    // A member, so it outlives the scene, which leaves only in TearDown.
    std::vector<std::string> log;
};

TEST_F(NodeTest, ChildrenSortByZOrderWithTiesInOrderOfArrival) {
    RefPtr<Node> parent = Node::create();
    // Each tag is also the order of arrival: z-order -1 holds tags 2 and 5, z-order 0 holds 0, 3
    // and 6, and z-order 5 holds 1 and 4.
    const int zOrders[] = {0, 5, -1, 0, 5, -1, 0};
    for (int tag = 0; tag < 7; ++tag) {
        parent->addChild(Node::create(), zOrders[tag], tag);
    }
    EXPECT_EQ(tagsOf(*parent), (std::vector<int>{2, 5, 0, 3, 6, 1, 4}));
    // A node whose z-order changes goes behind the others of its new z-order.
    parent->getChildByTag(0)->setLocalZOrder(5);
    // Tag 0 arrived before 1 and 4 but now follows them: what counts within a z-order is when a
    // node joined it.
    EXPECT_EQ(tagsOf(*parent), (std::vector<int>{2, 5, 3, 6, 1, 4, 0}));
}

TEST_F(NodeTest, GetChildByTagFindsTheFirstInChildOrder) {
    RefPtr<Node> parent = Node::create();
    Node* back = Node::create();
    Node* front = Node::create();
    // The node with the higher z-order is added first, so a search by arrival would find `front`
    // and fail the test.
    parent->addChild(front, 1, 7);
    parent->addChild(back, 0, 7);
    EXPECT_EQ(parent->getChildByTag(7), back);
    EXPECT_EQ(parent->getChildByTag(8), nullptr);
}

TEST_F(NodeTest, EnterGoesParentFirstAndExitChildrenFirst) {
    Scene* scene = runScene();
    RefPtr<Witness> parent = Witness::create("parent", &log);
    // The parent is still outside the scene here, so the child does not enter yet; both enter when
    // the scene takes the parent.
    parent->addChild(Witness::create("child", &log));
    EXPECT_FALSE(parent->isRunning());
    scene->addChild(parent.get());
    EXPECT_TRUE(parent->isRunning());
    EXPECT_TRUE(parent->getChildren()[0]->isRunning());
    // The parent's RefPtr keeps it alive past the removal, so its state can still be read.
    parent->removeFromParent();
    EXPECT_FALSE(parent->isRunning());
    // A child enters once its parent runs and exits while its parent still runs.
    EXPECT_EQ(log, (std::vector<std::string>{"enter parent (parent runs)", "enter child (parent runs)",
                                             "exit child (parent runs)", "exit parent (parent runs)"}));
}

// A child that moves a later sibling as it enters (removed and added back, which enters it at once in a
// running parent) leaves that sibling entered once: the parent's walk passes over a child that runs.
TEST_F(NodeTest, ASiblingMovedWhileItsParentEntersIsEnteredOnce) {
    Scene* scene = runScene();
    RefPtr<Node> parent = Node::create();
    RefPtr<Witness> mover = Witness::create("mover", &log);
    RefPtr<Witness> moved = Witness::create("moved", &log);
    parent->addChild(mover.get());
    parent->addChild(moved.get());
    mover->whenEntering = [&] {
        parent->removeChild(moved.get(), false);
        parent->addChild(moved.get());
    };
    scene->addChild(parent.get());
    EXPECT_EQ(log, (std::vector<std::string>{"enter mover (parent runs)", "enter moved (parent runs)"}));
    EXPECT_EQ(parent->getChildren().size(), 2u);
}

TEST_F(NodeTest, RemovalWithCleanupStopsActionsAndTimersWithoutItPausesThem) {
    Scene* scene = runScene();
    RefPtr<Witness> kept = Witness::create("kept", &log);
    RefPtr<Witness> cleaned = Witness::create("cleaned", &log);
    // Both nodes get the same work: 60 points in one second, which is one point a frame, and a
    // tick on every frame. After 30 frames each stands at x = 30, halfway through its move.
    for (Witness* node : {kept.get(), cleaned.get()}) {
        scene->addChild(node);
        node->runAction(MoveBy::create(1.0f, {60, 0}));
        node->schedule(&Witness::tick, 0.0f);
    }
    runFrames(30);
    log.clear();
    scene->removeChild(kept.get(), false);
    scene->removeChild(cleaned.get(), true);
    runFrames(30);
    // A paused action still counts as running. The position check below shows that it made no
    // progress during the 30 frames outside the scene.
    EXPECT_EQ(kept->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(cleaned->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(kept->getPositionX(), 30);

    // Back in the scene, the kept node goes on from where it was; the cleaned one stays still.
    scene->addChild(kept.get());
    scene->addChild(cleaned.get());
    // Limits the counts below to the last 30 frames: a tick that slipped through while the nodes
    // were out of the scene would otherwise be counted with them.
    log.clear();
    runFrames(30);
    EXPECT_FLOAT_EQ(kept->getPositionX(), 60);
    EXPECT_FLOAT_EQ(cleaned->getPositionX(), 30);
    EXPECT_EQ(std::count(log.begin(), log.end(), "tick kept"), 30);
    EXPECT_EQ(std::count(log.begin(), log.end(), "tick cleaned"), 0);
}

// Programmer errors stop the program with a message naming them, in the build the tests run too.
TEST_F(NodeTest, MisuseStopsAtItsAssert) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* name;
        void (*misuse)(Node& parent, Node& child);
        const char* message;
    };
    const Case cases[] = {
        {"a null child", [](Node& parent, Node&) { parent.addChild(nullptr); },
         "addChild.. with a null child"},
        {"a child of two parents",
         [](Node& parent, Node& child) {
             parent.addChild(&child);
             Node::create()->addChild(&child);
         },
         "already has a parent"},
        {"a node its own child", [](Node& parent, Node&) { parent.addChild(&parent); },
         "of a node to itself"},
        {"a null action", [](Node& parent, Node&) { parent.runAction(nullptr); },
         "runAction.. with a null action"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<Node> parent = Node::create();
        RefPtr<Node> child = Node::create();
        EXPECT_DEATH(c.misuse(*parent, *child), c.message);
    }
}

TEST_F(NodeTest, RemoveFromParentWithoutAParentDoesNothing) {
    RefPtr<Node> orphan = Node::create();
    orphan->removeFromParent();
    orphan->removeFromParentAndCleanup(false);
    EXPECT_EQ(orphan->getParent(), nullptr);
}

TEST_F(NodeTest, ExitCallBacksMayRemoveSiblingsDuringTheWalk) {
    // Empties its parent, itself included, from inside its own exit, while the parent is still
    // taking its children out of the running scene.
    class Remover : public Node {
    public:
        static Remover* create() { return createAndInit<Remover>(); }
        void onExit() override {
            Node::onExit();
            if (getParent()) {
                getParent()->removeAllChildren();
            }
        }
    };
    Scene* scene = runScene();
    RefPtr<Node> parent = Node::create();
    // With equal z-orders the remover is first in child order, so a walk in that order still has
    // two siblings to visit when the list is emptied.
    parent->addChild(Remover::create());
    parent->addChild(Node::create());
    parent->addChild(Node::create());
    scene->addChild(parent.get());
    parent->removeFromParent();
    // The parent must finish its own exit although its children vanished halfway. A walk that kept
    // using the emptied list could crash before this line.
    EXPECT_FALSE(parent->isRunning());
}

TEST_F(NodeTest, AChildIsPlacedFromItsParentsBottomLeftWhateverTheAnchor) {
    struct Case {
        const char* name;
        Vec2 parentAnchor;
        Vec2 expectedWorld;
    };
    // Parent at (100, 100), 200 × 100; the child at (10, 20) inside it.
    const Case cases[] = {
        {"anchor bottom left", {0, 0}, {110, 120}},
        {"anchor centre", {0.5f, 0.5f}, {10, 70}},
        {"anchor top right", {1, 1}, {-90, 20}},
    };
    // The parent's bottom-left corner is its position less anchor times size. For the centre
    // anchor that is (100 - 100, 100 - 50) = (0, 50), and adding the child's (10, 20) gives (10,
    // 70).
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<Node> parent = Node::create();
        parent->setContentSize({200, 100});
        parent->setPosition(100, 100);
        parent->setAnchorPoint(c.parentAnchor);
        Node* child = Node::create();
        child->setPosition(10, 20);
        child->setAnchorPoint({0.5f, 0.5f});
        parent->addChild(child);
        // The same point is reached in two ways: from the child's own origin, and from its
        // position in the parent's space. Both must agree with the table.
        const Vec2 world = child->convertToWorldSpace({0, 0});
        const Vec2 childOrigin = parent->convertToWorldSpace(child->getPosition());
        EXPECT_NEAR(childOrigin.x, c.expectedWorld.x, 1e-3);
        EXPECT_NEAR(childOrigin.y, c.expectedWorld.y, 1e-3);
        // The child has no size, so its own origin is its position too.
        EXPECT_NEAR(world.x, c.expectedWorld.x, 1e-3);
        EXPECT_NEAR(world.y, c.expectedWorld.y, 1e-3);
        // The way back: the world point turned into the parent's space must give the child's x of
        // 10 again.
        EXPECT_NEAR(parent->convertToNodeSpace(childOrigin).x, 10, 1e-3);
    }
}

TEST_F(NodeTest, BoundingBoxCoversTheTransformedContent) {
    struct Case {
        const char* name;
        Vec2 anchor;
        float scaleX;
        float scaleY;
        float rotation;
        Rect expected;
    };
    // 40 × 20 content at (100, 50).
    const Case cases[] = {
        {"plain, centred", {0.5f, 0.5f}, 1, 1, 0, {80, 40, 40, 20}},
        {"bottom-left anchor", {0, 0}, 1, 1, 0, {100, 50, 40, 20}},
        {"mirrored in x", {0, 0}, -1, 1, 0, {60, 50, 40, 20}},
        {"mirrored in y, doubled", {0, 0}, 2, -2, 0, {100, 10, 80, 40}},
        {"quarter turn", {0.5f, 0.5f}, 1, 1, 90, {90, 30, 20, 40}},
        {"quarter turn about the corner", {0, 0}, 1, 1, 90, {100, 10, 20, 40}},
        {"mirrored and turned", {0, 0}, -1, 1, 90, {100, 50, 20, 40}},
        {"eighth turn", {0.5f, 0.5f}, 1, 1, 45, {100 - 21.2132f, 50 - 21.2132f, 42.4264f, 42.4264f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<Node> node = Node::create();
        node->setContentSize({40, 20});
        node->setPosition(100, 50);
        node->setAnchorPoint(c.anchor);
        node->setScale(c.scaleX, c.scaleY);
        node->setRotation(c.rotation);
        const Rect box = node->getBoundingBox();
        // The expected boxes have their minimum corner as origin and positive sizes, so a mirrored
        // node must not report a negative width or height.
        EXPECT_NEAR(box.getMinX(), c.expected.getMinX(), 1e-3);
        EXPECT_NEAR(box.getMinY(), c.expected.getMinY(), 1e-3);
        EXPECT_NEAR(box.size.width, c.expected.size.width, 1e-3);
        EXPECT_NEAR(box.size.height, c.expected.size.height, 1e-3);
    }
}

} // namespace
