#include "engine/core/ObjectPool.h"

#include <array>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define TAVOLINE_POOL_BYPASSED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAVOLINE_POOL_BYPASSED 1
#endif
#endif

namespace eng {

namespace {

constexpr std::size_t GRANULE = 16;
constexpr std::size_t CLASSES = ObjectPool::MAX_POOLED_BYTES / GRANULE;
// A chunk holds this many bytes of blocks (at least one block).
constexpr std::size_t CHUNK_BYTES = 16 * 1024;

#ifdef TAVOLINE_POOL_BYPASSED
constexpr bool BYPASSED = true;
#else
constexpr bool BYPASSED = false;
#endif

struct FreeBlock {
    FreeBlock* next;
};

struct SizeClass {
    FreeBlock* free = nullptr;
    std::size_t freeCount = 0;
};

// Never destroyed: objects released during the process's exit still give their blocks back. The chunks
// stay reachable from the free lists and the objects alive at exit.
std::array<SizeClass, CLASSES>& classes() {
    static auto* sizeClasses = new std::array<SizeClass, CLASSES>();
    return *sizeClasses;
}

// The class of a request: 1 to 16 bytes is class 0.
std::size_t classOf(std::size_t bytes) { return bytes == 0 ? 0 : (bytes - 1) / GRANULE; }

void push(SizeClass& sizeClass, void* block) {
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = sizeClass.free;
    sizeClass.free = freed;
    ++sizeClass.freeCount;
}

void grow(SizeClass& sizeClass, std::size_t blockBytes, std::size_t atLeast) {
    const std::size_t perChunk = CHUNK_BYTES / blockBytes > 0 ? CHUNK_BYTES / blockBytes : 1;
    const std::size_t count = atLeast > perChunk ? atLeast : perChunk;
    auto* chunk = static_cast<std::byte*>(::operator new(count* blockBytes));
    // Pushed from the last block down, so the free list hands them out in address order.
    for (std::size_t i = count; i-- > 0;) {
        push(sizeClass, chunk + i * blockBytes);
    }
}

} // namespace

bool ObjectPool::pools(std::size_t bytes) { return !BYPASSED && bytes <= MAX_POOLED_BYTES; }

void* ObjectPool::allocate(std::size_t bytes) {
    if (!pools(bytes)) {
        return ::operator new(bytes);
    }
    const std::size_t index = classOf(bytes);
    SizeClass& sizeClass = classes()[index];
    if (!sizeClass.free) {
        grow(sizeClass, (index + 1) * GRANULE, 1);
    }
    FreeBlock* block = sizeClass.free;
    sizeClass.free = block->next;
    --sizeClass.freeCount;
    return block;
}

void ObjectPool::deallocate(void* block, std::size_t bytes) noexcept {
    if (!block) {
        return;
    }
    if (!pools(bytes)) {
        ::operator delete(block);
        return;
    }
    push(classes()[classOf(bytes)], block);
}

void ObjectPool::reserve(std::size_t bytes, std::size_t count) {
    if (!pools(bytes)) {
        return;
    }
    const std::size_t index = classOf(bytes);
    SizeClass& sizeClass = classes()[index];
    if (sizeClass.freeCount < count) {
        grow(sizeClass, (index + 1) * GRANULE, count - sizeClass.freeCount);
    }
}

std::size_t ObjectPool::freeBlocks(std::size_t bytes) {
    return pools(bytes) ? classes()[classOf(bytes)].freeCount : 0;
}

} // namespace eng
