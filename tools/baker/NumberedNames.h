// Asset names made from a printf format and a run of numbers ("supermanrun%02d.png", 1 to 10).
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace baker {

std::string numberedName(const char* format, int number);
std::vector<std::string> numberedNames(const char* format, int first, int last);
std::vector<std::string> numberedNames(const char* format, std::initializer_list<int> numbers);

} // namespace baker
