/*
 * Builds names by running a printf format over integers. Both list builders go through
 * numberedName, so padding and truncation come out alike.
 */
#include "tools/baker/NumberedNames.h"

#include <cstdio>

namespace baker {

std::string numberedName(const char* format, int number) {
    char name[256];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    // The format must consume exactly one int; text past 255 characters is cut off.
    std::snprintf(name, sizeof name, format, number);
#pragma GCC diagnostic pop
    return name;
}

// Both ends are included: 1 to 3 gives three names, and a first above last gives none.
std::vector<std::string> numberedNames(const char* format, int first, int last) {
    std::vector<std::string> names;
    for (int number = first; number <= last; ++number) {
        names.push_back(numberedName(format, number));
    }
    return names;
}

std::vector<std::string> numberedNames(const char* format, std::initializer_list<int> numbers) {
    std::vector<std::string> names;
    for (int number : numbers) {
        names.push_back(numberedName(format, number));
    }
    return names;
}

} // namespace baker
