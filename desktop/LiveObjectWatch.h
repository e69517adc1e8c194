#pragma once
// The soak's check on leaks: each time the game comes back to the cover, the engine's live objects, less
// those its caches keep (pictures and sprite frames, loaded once and kept for later scenes), must be back
// at their count of the first visit. A run that leaves anything behind shows at the next visit.

#include "testing/SceneKind.h"

#include <cstdint>
#include <optional>

namespace desktop {

class LiveObjectWatch {
public:
    // After `frame`: false, with one log line, when the cover shows anew with another count.
    bool check(std::uint64_t frame, SceneKind scene);

private:
    SceneKind _lastScene = SceneKind::NONE;
    std::optional<std::int64_t> _baseline;
};

} // namespace desktop
