#pragma once
// A hash map keyed by text that is looked up by any text (a literal, a view) without making a string for
// the look-up: asset and frame names are mostly literals longer than a string keeps inline.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace eng {

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

template <class Value> using TextMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

} // namespace eng
