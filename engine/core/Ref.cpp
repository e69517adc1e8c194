#include "engine/core/Ref.h"

#include "engine/core/AutoreleasePool.h"

#include <cassert>

namespace eng {

namespace {
std::int64_t liveObjects = 0;
}

Ref::Ref() { ++liveObjects; }

Ref::~Ref() { --liveObjects; }

void Ref::retain() {
    assert(_referenceCount > 0 && "retain() on an object that is already destroyed");
    ++_referenceCount;
}

void Ref::release() {
    assert(_referenceCount > 0 && "release() on an object that is already destroyed");
    if (--_referenceCount == 0) {
        delete this;
    }
}

Ref* Ref::autorelease() {
    AutoreleasePool::add(this);
    return this;
}

std::int64_t Ref::liveObjectCount() { return liveObjects; }

} // namespace eng
