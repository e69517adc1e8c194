#pragma once
// The date format of the saved data: the local date as "%Y_%m_%d" (2015_06_30), used for the last daily
// award and in every score-list entry.

#include <string_view>

// Four digits, "_", two digits, "_", two digits.
bool isSavedDate(std::string_view text);
