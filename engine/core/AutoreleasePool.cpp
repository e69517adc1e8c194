#include "engine/core/AutoreleasePool.h"

#include "engine/core/Ref.h"

#include <utility>
#include <vector>

namespace eng {

namespace {
std::vector<Ref*>& pooled() {
    static std::vector<Ref*> objects;
    return objects;
}
// The batch a drain releases; the two lists trade places and both keep their storage.
std::vector<Ref*>& draining() {
    static std::vector<Ref*> objects;
    return objects;
}
} // namespace

void AutoreleasePool::add(Ref* object) { pooled().push_back(object); }

void AutoreleasePool::drain() {
    // Taken out while in use: a drain called from inside a release works on a list of its own.
    std::vector<Ref*> batch = std::exchange(draining(), {});
    while (!pooled().empty()) {
        batch.swap(pooled());
        for (Ref* object : batch) {
            object->release();
        }
        batch.clear();
    }
    draining() = std::move(batch);
}

std::size_t AutoreleasePool::size() { return pooled().size(); }

} // namespace eng
