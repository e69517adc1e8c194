#pragma once
// The high-score list as it is stored: up to ten entries "<score>_<YYYY_MM_DD>" joined by ",", lowest score
// first. The list is kept as text (that is what the settings store holds and the rank list reads); these
// helpers split, check and rebuild it.

#include <string>
#include <vector>

class ScoreList {
public:
    static constexpr std::size_t MAX_ENTRIES = 10;

    // The entries of `text` in stored order, split at ","; the empty text gives none.
    static std::vector<std::string> split(const std::string& text);
    static std::string join(const std::vector<std::string>& entries);

    // The part of an entry before its first "_"; empty when it has none.
    static std::string scoreText(const std::string& entry);
    // The entry's score as an int (its leading digits; 0 when there are none).
    static int score(const std::string& entry);
    // The score of the list's last (highest) entry; 0 for the empty list.
    static int best(const std::string& text);

    // `text` when it follows the format. Otherwise its well-formed entries in ascending order (entries of
    // equal score keep theirs), at most the ten highest, and `problem` says what was wrong.
    static std::string sanitized(const std::string& text, std::string& problem);

    // `text` with the entry `entry` for `score` entered: a new lowest entry only while the list has room,
    // after every entry with an equal or lower score otherwise, dropping the lowest entry of a full list.
    static std::string entered(const std::string& text, int score, const std::string& entry);

private:
    static bool isWellFormed(const std::string& entry);
};
