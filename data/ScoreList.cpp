/*
 * Edits the high-score list as plain text by splitting it into entries, changing the vector and
 * joining it again. The ascending order is what the rest leans on: best reads only the last entry,
 * and entered compares with the first to spot a new lowest score. sanitized establishes that order
 * and the size limit for loaded text, so it belongs before the other two.
 */
#include "data/ScoreList.h"

#include "data/SavedDate.h"

#include <algorithm>
#include <charconv>

std::vector<std::string> ScoreList::split(const std::string& text) {
    std::vector<std::string> entries;
    if (text.empty()) {
        return entries;
    }
    std::size_t start = 0;
    for (std::size_t comma = text.find(','); comma != std::string::npos; comma = text.find(',', start)) {
        entries.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    // The tail after the last comma is added even when empty, so "a," gives "a" and ""; sanitized
    // then counts the empty one as malformed.
    entries.push_back(text.substr(start));
    return entries;
}

std::string ScoreList::join(const std::vector<std::string>& entries) {
    std::string text;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        text += (i == 0 ? "" : ",") + entries[i];
    }
    return text;
}

std::string ScoreList::scoreText(const std::string& entry) {
    const std::size_t underscore = entry.find('_');
    return underscore == std::string::npos ? std::string() : entry.substr(0, underscore);
}

int ScoreList::score(const std::string& entry) {
    int value = 0;
    const std::from_chars_result parsed = std::from_chars(entry.data(), entry.data() + entry.size(), value);
    return parsed.ec == std::errc() ? value : 0;
}

int ScoreList::best(const std::string& text) {
    const std::size_t lastComma = text.rfind(',');
    return score(lastComma == std::string::npos ? text : text.substr(lastComma + 1));
}

bool ScoreList::isWellFormed(const std::string& entry) {
    // "<digits>_YYYY_MM_DD"
    const std::size_t underscore = entry.find('_');
    if (underscore == std::string::npos || underscore == 0 ||
        !isSavedDate(std::string_view(entry).substr(underscore + 1))) {
        return false;
    }
    int parsedScore = 0;
    // Parsing may go no further than the underscore; for "12x_2015_06_30" it halts at the x, short
    // of digitsEnd, and the entry is refused.
    const char* digitsEnd = entry.data() + underscore;
    const std::from_chars_result parsed = std::from_chars(entry.data(), digitsEnd, parsedScore);
    // Digits only, and few enough to fit an int.
    return entry[0] != '-' && parsed.ec == std::errc() && parsed.ptr == digitsEnd;
}

std::string ScoreList::sanitized(const std::string& text, std::string& problem) {
    problem.clear();
    std::vector<std::string> kept;
    std::size_t malformed = 0;
    // The vector returned by split lives for the whole loop, so its entries can be moved out.
    for (std::string& entry : split(text)) {
        if (isWellFormed(entry)) {
            kept.push_back(std::move(entry));
        } else {
            ++malformed;
        }
    }
    auto addProblem = [&problem](const std::string& what) {
        problem += (problem.empty() ? "" : "; ") + what;
    };
    if (malformed > 0) {
        addProblem(std::to_string(malformed) + " entries are not <score>_<YYYY_MM_DD> and are left out");
    }
    auto byScore = [](const std::string& a, const std::string& b) { return score(a) < score(b); };
    // Sorting comes before trimming so that the entries cut from the front are the lowest.
    if (!std::is_sorted(kept.begin(), kept.end(), byScore)) {
        std::stable_sort(kept.begin(), kept.end(), byScore);
        addProblem("the entries are out of order and are sorted");
    }
    if (kept.size() > MAX_ENTRIES) {
        addProblem(std::to_string(kept.size()) + " entries, of which the " + std::to_string(MAX_ENTRIES) +
                   " highest are kept");
        // With 12 entries the first 2 go.
        kept.erase(kept.begin(), kept.end() - static_cast<std::ptrdiff_t>(MAX_ENTRIES));
    }
    return problem.empty() ? text : join(kept);
}

std::string ScoreList::entered(const std::string& text, int newScore, const std::string& entry) {
    std::vector<std::string> entries = split(text);
    if (entries.empty()) {
        return entry;
    }
    const bool full = entries.size() >= MAX_ENTRIES;
    if (newScore < score(entries.front())) {
        if (full) {
            return text; // too low for a full list
        }
        entries.insert(entries.begin(), entry);
        return join(entries);
    }
    // The front entry is not higher than newScore here, so the insertion point is at least index 1
    // and a full list drops an old entry, never the new one. With scores 100, 200, 300, a new 200
    // lands just before 300.
    const auto firstHigher = std::find_if(entries.begin(), entries.end(),
                                          [newScore](const std::string& e) { return score(e) > newScore; });
    entries.insert(firstHigher, entry);
    if (full) {
        entries.erase(entries.begin());
    }
    return join(entries);
}
