#include "desktop/LiveObjectWatch.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace desktop {

bool LiveObjectWatch::check(std::uint64_t frame, SceneKind scene) {
    const bool arrived = scene == SceneKind::COVER && _lastScene != SceneKind::COVER;
    _lastScene = scene;
    if (!arrived) {
        return true;
    }
    const std::int64_t live = eng::Ref::liveObjectCount();
    eng::logInfo("soak: frame %llu cover visit %d live %lld", static_cast<unsigned long long>(frame),
                 _visits + 1, static_cast<long long>(live));
    ++_visits;
    if (_visits == 2) {
        _baseline = live;
        return true;
    }
    if (_visits > 2 && live != _baseline) {
        eng::logError("soak: frame %llu: %lld live objects on the cover, %lld at its second visit",
                      static_cast<unsigned long long>(frame), static_cast<long long>(live),
                      static_cast<long long>(_baseline));
        return false;
    }
    return true;
}

} // namespace desktop
