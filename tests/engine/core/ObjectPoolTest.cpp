// The object pool: freed blocks serve the next request of their size, reserve() fills ahead, and Ref
// objects live in recycled blocks.

#include "engine/core/ObjectPool.h"

#include "engine/core/Node.h"
#include "tests/support/EngineTest.h"

#include <vector>

using namespace eng;

namespace {

class ObjectPoolTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Asks about the smallest request, one byte. Without pooling there are no recycled blocks
        // to observe, so the test bodies are skipped.
        if (!ObjectPool::pools(1)) {
            GTEST_SKIP() << "the pool hands everything to the heap under AddressSanitizer";
        }
    }
};

TEST_F(ObjectPoolTest, AFreedBlockServesTheNextRequestOfItsSizeClassOnly) {
    void* block = ObjectPool::allocate(40);
    ObjectPool::deallocate(block, 40);
    void* other = ObjectPool::allocate(64); // another class: a block of its own
    EXPECT_NE(other, block);
    void* again = ObjectPool::allocate(33); // 33 to 48 bytes share a class
    EXPECT_EQ(again, block);
    // The size passed back is that of the latest request, 33, although the block was first
    // requested with 40; both belong to the same class.
    ObjectPool::deallocate(again, 33);
    ObjectPool::deallocate(other, 64);

    EXPECT_FALSE(ObjectPool::pools(ObjectPool::MAX_POOLED_BYTES + 1));
    // A size just over the limit has no class, and asking for its free blocks gives zero.
    EXPECT_EQ(ObjectPool::freeBlocks(ObjectPool::MAX_POOLED_BYTES + 1), 0u);
}

TEST_F(ObjectPoolTest, ReservedBlocksAreTakenBeforeTheClassGrows) {
    constexpr std::size_t BYTES = 720;
    ObjectPool::reserve(BYTES, 100);
    // Read after reserving, as the class may already have had free blocks: the later checks
    // compare with this count, not with 100.
    const std::size_t free = ObjectPool::freeBlocks(BYTES);
    ASSERT_GE(free, 100u);
    std::vector<void*> taken;
    for (int i = 0; i < 100; ++i) {
        taken.push_back(ObjectPool::allocate(BYTES));
    }
    EXPECT_EQ(ObjectPool::freeBlocks(BYTES), free - 100);
    for (void* block : taken) {
        ObjectPool::deallocate(block, BYTES);
    }
    EXPECT_EQ(ObjectPool::freeBlocks(BYTES), free);
}

TEST_F(ObjectPoolTest, AReleasedNodeGivesItsBlockToTheNextNode) {
    RefPtr<Node> first = Node::create();
    // A created node is also held by the autorelease pool. Without this drain, clearing `first`
    // would not destroy it.
    AutoreleasePool::drain();
    // Kept for comparison and not dereferenced once the node is gone.
    const Node* firstAddress = first.get();
    const std::size_t free = ObjectPool::freeBlocks(sizeof(Node));
    first = nullptr;
    EXPECT_EQ(ObjectPool::freeBlocks(sizeof(Node)), free + 1);
    RefPtr<Node> second = Node::create();
    EXPECT_EQ(second.get(), firstAddress);
    EXPECT_EQ(ObjectPool::freeBlocks(sizeof(Node)), free);
}

} // namespace
