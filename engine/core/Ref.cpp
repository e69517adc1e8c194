/*
 * Counts Ref objects as they are constructed and destroyed, and passes autoreleased ones to the
 * pool.
 */
#include "engine/core/Ref.h"

#include "engine/core/AutoreleasePool.h"

namespace eng {

namespace {
std::int64_t liveObjects = 0;
}

Ref::Ref() { ++liveObjects; }

Ref::~Ref() { --liveObjects; }

Ref* Ref::autorelease() {
    AutoreleasePool::add(this);
    return this;
}

std::int64_t Ref::liveObjectCount() { return liveObjects; }

} // namespace eng
