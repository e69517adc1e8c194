#pragma once
// Memory for the small objects of the scene graph. A run makes and drops nodes, actions and the short
// lists they keep by the hundred (every spawn, flight, effect and jump), always of the same few sizes. The
// pool keeps each freed block on a free list of its size and hands it to the next object of that size,
// so a run in its steady state asks the heap for nothing: an object is still constructed afresh in a
// recycled block, so it starts exactly as a new one would.
//
// Blocks come in classes of 16 bytes up to MAX_POOLED_BYTES; a larger request goes to the heap. A class
// grows by one chunk of blocks when its free list runs dry and never gives memory back: what a run once
// held at one time is there for the rest of it and for the next. reserve() fills a class ahead, so that
// a run's first spawns take no heap memory either.
//
// Main thread only, like the scene graph (worker threads decode pictures and make no Ref object). Under
// AddressSanitizer the pool hands every request to the heap, so that a block used after its object was
// released is still caught.

#include <cstddef>

namespace eng {

class ObjectPool {
public:
    static constexpr std::size_t MAX_POOLED_BYTES = 1024;

    // A block of at least `bytes`, aligned for any object of that size; never null.
    static void* allocate(std::size_t bytes);
    // Gives back a block from allocate() with the same `bytes`.
    static void deallocate(void* block, std::size_t bytes) noexcept;
    // Makes sure that `count` blocks for requests of `bytes` are free, taking heap memory now rather
    // than later.
    static void reserve(std::size_t bytes, std::size_t count);
    // The free blocks for requests of `bytes`: 0 for what the pool does not keep.
    static std::size_t freeBlocks(std::size_t bytes);
    // Whether requests of `bytes` are served from the pool (false for every size under AddressSanitizer).
    static bool pools(std::size_t bytes);
};

// A standard allocator over the pool, for the short lists the scene graph keeps (a node's children, a
// sequence's parts): their storage is recycled like the objects that hold them.
template <class T> struct PoolAllocator {
    using value_type = T;

    PoolAllocator() = default;
    template <class U> PoolAllocator(const PoolAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(ObjectPool::allocate(count * sizeof(T))); }
    void deallocate(T* items, std::size_t count) noexcept {
        ObjectPool::deallocate(items, count * sizeof(T));
    }

    template <class U> bool operator==(const PoolAllocator<U>&) const noexcept { return true; }
};

} // namespace eng
