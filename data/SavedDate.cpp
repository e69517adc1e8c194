/*
 * Tests only the shape of a date, so 2015_99_99 passes.
 */
#include "data/SavedDate.h"

#include <algorithm>

bool isSavedDate(std::string_view text) {
    constexpr std::string_view PATTERN = "dddd_dd_dd";
    // Equal lengths keep std::equal within PATTERN.
    return text.size() == PATTERN.size() &&
           std::equal(text.begin(), text.end(), PATTERN.begin(), [](char c, char expected) {
               return expected == 'd' ? c >= '0' && c <= '9' : c == expected;
           });
}
