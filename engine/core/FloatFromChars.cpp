#include "engine/core/FloatFromChars.h"

#include <cerrno>
#include <cstdlib>
#include <string>

namespace eng {

namespace {

bool isNumberCharacter(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

} // namespace

std::from_chars_result floatFromChars(const char* first, const char* last, float& value) {
    if (first == last || *first == '+') {
        return {first, std::errc::invalid_argument};
    }
    // strtof needs a terminated string and would also take blanks, hexadecimal and "inf": it only sees
    // the characters a decimal number can be made of.
    const char* stop = first;
    while (stop != last && isNumberCharacter(*stop)) {
        ++stop;
    }
    const std::string text(first, stop);
    char* end = nullptr;
    errno = 0;
    const float parsed = std::strtof(text.c_str(), &end);
    if (end == text.c_str()) {
        return {first, std::errc::invalid_argument};
    }
    const char* next = first + (end - text.c_str());
    if (errno == ERANGE) {
        return {next, std::errc::result_out_of_range};
    }
    value = parsed;
    return {next, std::errc{}};
}

} // namespace eng
