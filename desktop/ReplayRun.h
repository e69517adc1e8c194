#pragma once
// The replay a runner plays (--replay FILE): read, and checked against the run identity of this build on
// the assets it plays with. One log line says why a file cannot play (not there, another build's, of a
// newer format, truncated, damaged).

#include "data/Replay.h"
#include "desktop/RunnerOptions.h"

#include <optional>
#include <string>

namespace desktop {

std::optional<Replay> loadReplay(const std::string& file, const std::string& assetsFolder);

// The surface a headless replay plays on unless --size says otherwise: its run's screen, a pixel a unit.
SurfaceSize replaySurface(const Replay& replay);

} // namespace desktop
