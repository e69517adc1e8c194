#pragma once
// The one scenario of reproducible runs. The headless runner's defaults, the tests' run scenario and the
// benchmarks start from this seed, this moment and the assets this build baked, so a run seen in one is
// the run the others see: a failing test is watched in the runner with the same options.
//
// Targets that include this link `tavoline_scenario`, which names the baked assets folder.

#include "engine/core/Clock.h"

#include <cstdint>
#include <ctime>

namespace desktop {

inline constexpr std::uint32_t SCENARIO_SEED = 1;

// The assets this build baked.
inline constexpr const char* SCENARIO_ASSETS = TAVOLINE_BAKED_ASSETS_DIR;

// 2024-01-01 12:00:00.
inline std::tm scenarioMoment() {
    std::tm moment{};
    moment.tm_year = 2024 - 1900;
    moment.tm_mon = 0;
    moment.tm_mday = 1;
    moment.tm_hour = 12;
    return moment;
}

// Fixes eng::Clock at `moment`. The moment reads the same in every time zone: the local date and the
// seconds since the epoch both come from it.
inline void fixClockAt(std::tm moment) {
    moment.tm_isdst = 0;
    eng::Clock::fix(static_cast<std::int64_t>(timegm(&moment))); // also normalises the fields
    eng::Clock::fixLocal(moment);
}

} // namespace desktop
