/*
 * Compares the engine's live object count at each arrival on the cover with the count taken at the
 * first arrival, and reports a difference in either direction as a failure.
 */
#include "desktop/LiveObjectWatch.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace desktop {

namespace {

std::int64_t liveOutsideTheCaches() {
    return eng::Ref::liveObjectCount() - static_cast<std::int64_t>(eng::TextureCache::getInstance()->size()) -
           static_cast<std::int64_t>(eng::SpriteFrameCache::getInstance()->size());
}

} // namespace

bool LiveObjectWatch::check(std::uint64_t frame, SceneKind scene) {
    // Only the change to the cover is measured: on the next frame there `_lastScene` is already
    // COVER, so the check passes without counting.
    const bool arrived = scene == SceneKind::COVER && _lastScene != SceneKind::COVER;
    _lastScene = scene;
    if (!arrived) {
        return true;
    }
    const std::int64_t live = liveOutsideTheCaches();
    if (!_baseline) {
        _baseline = live;
        return true;
    }
    if (live != *_baseline) {
        eng::logError(
            "soak: frame %llu: %lld live objects on the cover besides the caches', %lld at the first visit",
            static_cast<unsigned long long>(frame), static_cast<long long>(live),
            static_cast<long long>(*_baseline));
        return false;
    }
    return true;
}

} // namespace desktop
