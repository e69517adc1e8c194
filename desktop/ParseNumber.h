#pragma once
// A whole command-line or script word as a number: nothing may come before or after it.

#include "engine/core/FloatFromChars.h"

#include <charconv>
#include <string_view>
#include <type_traits>

namespace desktop {

template <class Number> bool parseNumber(std::string_view text, Number& value) {
    const char* first = text.data();
    const char* last = first + text.size();
    auto [end, error] = [&] {
        if constexpr (std::is_floating_point_v<Number>) {
            return eng::floatFromChars(first, last, value);
        } else {
            return std::from_chars(first, last, value);
        }
    }();
    return !text.empty() && error == std::errc{} && end == last;
}

// Digits alone, no sign: the fields of a date or a time of day.
template <class Number> bool parseDigits(std::string_view text, Number& value) {
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return parseNumber(text, value);
}

} // namespace desktop
