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
} // namespace

void AutoreleasePool::add(Ref* object) { pooled().push_back(object); }

void AutoreleasePool::drain() {
    while (!pooled().empty()) {
        std::vector<Ref*> batch = std::exchange(pooled(), {});
        for (Ref* object : batch) {
            object->release();
        }
    }
}

std::size_t AutoreleasePool::size() { return pooled().size(); }

} // namespace eng
