// The owning reference keeps what it holds alive, also while it changes from one object to another.

#include "engine/core/RefPtr.h"

#include "engine/core/Node.h"
#include "tests/support/EngineTest.h"

using namespace eng;

namespace {

class RefPtrTest : public EngineTest {};

TEST_F(RefPtrTest, ResetToAnObjectOnlyTheOldOneKeepsAliveKeepsTheNewOne) {
    RefPtr<Node> held = Node::create();
    Node* child = Node::create();
    held->addChild(child);
    AutoreleasePool::drain(); // now only `held` keeps the parent, and only the parent keeps the child
    const std::int64_t live = Ref::liveObjectCount();

    held.reset(child); // the parent goes, and its hold on the child with it
    EXPECT_EQ(Ref::liveObjectCount(), live - 1) << "only the parent is gone";
    EXPECT_EQ(held.get(), child);
    EXPECT_EQ(child->referenceCount(), 1u);
    EXPECT_EQ(child->getParent(), nullptr);
}

TEST_F(RefPtrTest, ResetAndAssignmentToTheSameObjectKeepIt) {
    RefPtr<Node> held = Node::create();
    AutoreleasePool::drain();
    held.reset(held.get());
    const RefPtr<Node>& same = held;
    held = same;
    ASSERT_TRUE(held);
    EXPECT_EQ(held->referenceCount(), 1u);
}

} // namespace
