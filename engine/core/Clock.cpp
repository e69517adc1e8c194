/*
 * Answers every query from two optional overrides shared by the whole process, falling back to the
 * system clock; a fixed local date outranks the one derived from now().
 */
#include "engine/core/Clock.h"

namespace eng {

namespace {
std::optional<std::int64_t> fixedNow;
std::optional<std::tm> fixedLocal;
} // namespace

std::int64_t Clock::now() { return fixedNow ? *fixedNow : static_cast<std::int64_t>(std::time(nullptr)); }

std::tm Clock::localTime() {
    if (fixedLocal) {
        return *fixedLocal;
    }
    const std::time_t seconds = static_cast<std::time_t>(now());
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

std::string Clock::formatLocal(const char* format) {
    const std::tm local = localTime();
    // strftime returns 0 when the text and its terminator need more than these 256 bytes, so such
    // a format gives an empty string.
    char text[256];
    const std::size_t length = std::strftime(text, sizeof text, format, &local);
    return std::string(text, length);
}

void Clock::fix(std::int64_t secondsSinceEpoch) { fixedNow = secondsSinceEpoch; }

void Clock::fixLocal(const std::tm& local) { fixedLocal = local; }

void Clock::unfix() {
    fixedNow.reset();
    fixedLocal.reset();
}

Clock::Snapshot Clock::snapshot() { return {fixedNow, fixedLocal}; }

void Clock::restore(const Snapshot& snapshot) {
    fixedNow = snapshot.now;
    fixedLocal = snapshot.local;
}

} // namespace eng
