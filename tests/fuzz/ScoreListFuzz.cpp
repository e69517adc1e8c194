// Any text as a stored score list. What the sanitizer keeps follows the format (a second pass finds
// nothing to mend), stands in ascending order and holds at most ten entries; entering a score keeps all
// of that; splitting and joining give the text back.

#include "data/ScoreList.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {
void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void requireSound(const std::string& list) {
    std::string problem;
    require(ScoreList::sanitized(list, problem) == list && problem.empty());
    const std::vector<std::string> entries = ScoreList::split(list);
    require(entries.size() <= ScoreList::MAX_ENTRIES);
    for (std::size_t i = 1; i < entries.size(); ++i) {
        require(ScoreList::score(entries[i - 1]) <= ScoreList::score(entries[i]));
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    require(ScoreList::join(ScoreList::split(text)) == text);

    std::string problem;
    const std::string kept = ScoreList::sanitized(text, problem);
    requireSound(kept);
    require(problem.empty() == (kept == text));

    // A score made of the text's first bytes, entered as the game enters one.
    const int score = size >= 2 ? (data[0] << 8 | data[1]) : 0;
    requireSound(ScoreList::entered(kept, score, std::to_string(score) + "_2024_06_11"));
    return 0;
}
