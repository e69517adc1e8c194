/*
 * Turns stored settings into values the game can use, with a fallback for each. Each reader first
 * goes through typed, which separates an absent key from a wrongly typed one, and then applies its
 * own range or format test where it has one. Failures meet in doubt, which raises the flag that
 * hadDoubts returns; SpriteData::load checks it after its last read to decide whether to write the
 * corrected values back.
 */
#include "data/SavedValueReader.h"

#include "data/EncrytionUtil.h"
#include "data/SavedDate.h"
#include "data/ScoreList.h"
#include "engine/core/Log.h"
#include "engine/services/SettingsStore.h"

void SavedValueReader::doubt(const char* key, const std::string& what, const std::string& instead) {
    _hadDoubts = true;
    // The copy is requested here, before the caller can flush replacement values over the doubtful
    // file.
    const std::string copy = _store.keepLoadedCopy();
    eng::logError("saved data: \"%s\" %s; %s (the file as it was is kept as %s)", key, what.c_str(),
                  instead.c_str(), copy.empty() ? "nothing" : copy.c_str());
}

// Null means either absent or of another type, but only the second is reported, so callers can go
// straight to their default.
template <class T>
const T* SavedValueReader::typed(const char* key, const char* expected, const std::string& instead) {
    const eng::SettingsValue* stored = _store.findValue(key);
    const T* value = stored ? std::get_if<T>(stored) : nullptr;
    if (stored && !value) {
        doubt(key, std::string("holds ") + eng::settingsValueKind(*stored) + ", not " + expected, instead);
    }
    return value;
}

int SavedValueReader::notNegative(const char* key, int value, int otherwise) {
    if (value >= 0) {
        return value;
    }
    doubt(key, "is negative (" + std::to_string(value) + ")", std::to_string(otherwise) + " is used");
    return otherwise;
}

bool SavedValueReader::flag(const char* key, bool absent) {
    const bool* value = typed<bool>(key, "a boolean", absent ? "true is used" : "false is used");
    return value ? *value : absent;
}

int SavedValueReader::count(const char* key, int otherwise) {
    const int* value = typed<int>(key, "an integer", std::to_string(otherwise) + " is used");
    return value ? notNegative(key, *value, otherwise) : otherwise;
}

int SavedValueReader::scrambledCount(const char* key) {
    const std::string* text = typed<std::string>(key, "scrambled text", "0 is used");
    if (!text) {
        return 0;
    }
    const std::optional<int> value = EncrytionUtil::decrytIntExactly(*text);
    if (!value) {
        doubt(key,
              "does not unscramble to a number with the scramble key in use (damaged, or written with "
              "another key)",
              "0 is used");
        return 0;
    }
    // A scrambled "-5" survives the exact round trip, so the sign has to be tested separately.
    return notNegative(key, *value, 0);
}

std::string SavedValueReader::date(const char* key) {
    const std::string* text = typed<std::string>(key, "a date", "no date is used");
    // Empty text passes without a doubt because SpriteData::reset clears the date and flush stores
    // it that way.
    if (!text || text->empty() || isSavedDate(*text)) {
        return text ? *text : std::string();
    }
    doubt(key, "is not a date of the form YYYY_MM_DD", "no date is used");
    return {};
}

std::string SavedValueReader::scoreList(const char* key) {
    const std::string* text = typed<std::string>(key, "a score list", "the empty list is used");
    if (!text) {
        return {};
    }
    std::string problem;
    std::string list = ScoreList::sanitized(*text, problem);
    if (!problem.empty()) {
        const std::size_t kept = list.empty() ? 0 : ScoreList::split(list).size();
        doubt(key, "does not follow the score-list format: " + problem,
              std::to_string(kept) + " valid entries are kept");
    }
    return list;
}
