#pragma once
// Fixes the local date that eng::Clock answers (midnight of that day), for saved data that stamps dates.

#include "engine/core/Clock.h"

#include <ctime>

namespace testsupport {

inline void fixLocalDate(int year, int month, int day) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    eng::Clock::fixLocal(local);
}

} // namespace testsupport
