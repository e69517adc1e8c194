#include "data/ScoreList.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <charconv>

namespace {
bool allDigits(const std::string& text, std::size_t from, std::size_t count) {
    if (from + count > text.size()) {
        return false;
    }
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(from),
                       text.begin() + static_cast<std::ptrdiff_t>(from + count),
                       [](char c) { return c >= '0' && c <= '9'; });
}
} // namespace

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
    entries.push_back(text.substr(start));
    return entries;
}

std::string ScoreList::join(const std::vector<std::string>& entries) {
    std::string text;
    for (const std::string& entry : entries) {
        if (!text.empty()) {
            text += ',';
        }
        text += entry;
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

bool ScoreList::isWellFormed(const std::string& entry) {
    // "<digits>_YYYY_MM_DD"
    const std::size_t underscore = entry.find('_');
    constexpr std::size_t DATE_LENGTH = 10;
    if (underscore == std::string::npos || underscore == 0 || entry.size() != underscore + 1 + DATE_LENGTH) {
        return false;
    }
    int parsedScore = 0;
    if (!allDigits(entry, 0, underscore) ||
        std::from_chars(entry.data(), entry.data() + underscore, parsedScore).ec != std::errc()) {
        return false; // not digits, or too many to fit an int
    }
    const std::size_t date = underscore + 1;
    return allDigits(entry, date, 4) && entry[date + 4] == '_' && allDigits(entry, date + 5, 2) &&
           entry[date + 7] == '_' && allDigits(entry, date + 8, 2);
}

std::string ScoreList::sanitized(const std::string& text, const char* key) {
    std::vector<std::string> kept;
    bool dropped = false;
    for (const std::string& entry : split(text)) {
        if (!isWellFormed(entry) || (!kept.empty() && score(entry) < score(kept.back()))) {
            dropped = true;
            continue;
        }
        kept.push_back(entry);
    }
    if (kept.size() > MAX_ENTRIES) {
        kept.erase(kept.begin(), kept.end() - static_cast<std::ptrdiff_t>(MAX_ENTRIES));
        dropped = true;
    }
    if (!dropped) {
        return text;
    }
    eng::logWarning("settings key \"%s\": score list does not follow the format; kept %zu valid entries", key,
                    kept.size());
    return join(kept);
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
    const auto firstHigher = std::find_if(entries.begin(), entries.end(),
                                          [newScore](const std::string& e) { return score(e) > newScore; });
    entries.insert(firstHigher, entry);
    if (full) {
        entries.erase(entries.begin());
    }
    return join(entries);
}
