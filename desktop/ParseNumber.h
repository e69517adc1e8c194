#pragma once
// A whole command-line or script word as a number: nothing may come before or after it.

#include <charconv>
#include <string_view>

namespace desktop {

template <class Number> bool parseNumber(std::string_view text, Number& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc{} && end == text.data() + text.size();
}

} // namespace desktop
