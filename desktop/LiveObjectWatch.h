#pragma once
// The soak's check on leaks: each time the game comes back to the cover, the engine's live objects must be
// back at the count they had there before. The first visit is not a baseline: the first run loads and
// keeps what later runs reuse (pictures, atlases); the second and every later visit must match it.

#include "app/SceneKind.h"

#include <cstdint>

namespace desktop {

class LiveObjectWatch {
public:
    // After `frame`: false, with one log line, when the cover shows anew with another count.
    bool check(std::uint64_t frame, SceneKind scene);

private:
    SceneKind _lastScene = SceneKind::NONE;
    int _visits = 0;
    std::int64_t _baseline = 0;
};

} // namespace desktop
