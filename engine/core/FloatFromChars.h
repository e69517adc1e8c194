#pragma once
// Floating-point numbers read the way std::from_chars reads them in its general format: an optional '-',
// digits with an optional point and exponent, no leading blanks or '+'. Not every standard library has
// the floating-point std::from_chars (the browser build's has not), so every build reads through this one
// function and gets the same numbers from the same text.

#include <charconv>

namespace eng {

// As std::from_chars: on success `value` is set and `ptr` is the first character not read; on failure
// `ec` says why (invalid_argument, or result_out_of_range for a number no float can hold) and `value` is
// unchanged.
std::from_chars_result floatFromChars(const char* first, const char* last, float& value);

} // namespace eng
