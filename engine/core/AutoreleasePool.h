#pragma once
// Holds the references that create() hands over until the end of the current frame.

#include <cstddef>

namespace eng {

class Ref;

class AutoreleasePool {
public:
    static void add(Ref* object);
    // Releases every pooled reference. Objects released during the drain may add new ones; those are
    // drained too, so the pool is empty when this returns.
    static void drain();
    static std::size_t size();
};

} // namespace eng
