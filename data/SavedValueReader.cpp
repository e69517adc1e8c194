/*
 * Reads saved values one key at a time and gathers what was wrong with them. The getters for keys
 * every file should hold ask inFile() first, which notes the key as asked and perhaps missing;
 * typed() then checks the stored type, and each getter adds its own check of range or format.
 * Problems go through doubt() to report(), which sets the flag behind hadDoubts(). finish() works
 * from the keys gathered so far, so it has to come last: a key not yet asked for would be listed
 * as unknown.
 */
#include "data/SavedValueReader.h"

#include "data/SavedDate.h"
#include "data/ScoreList.h"
#include "engine/core/Log.h"
#include "engine/services/SettingsStore.h"

std::string SavedValueReader::keptCopyNote() {
    const std::string copy = _store.keepLoadedCopy();
    return copy.empty() ? std::string() : " (the file as it was is kept as " + copy + ")";
}

void SavedValueReader::doubt(const char* key, const std::string& what, const std::string& instead) {
    report("\"" + std::string(key) + "\" " + what + "; " + instead);
}

// Every doubt ends here, so setting the flag in this one place is enough for a caller that writes
// the corrected values back when hadDoubts() is true.
void SavedValueReader::report(const std::string& line) {
    _hadDoubts = true;
    eng::logError("saved data: %s%s", line.c_str(), keptCopyNote().c_str());
}

// Ask once for each key: a second call would raise _required again and could enter a missing key
// twice, and finish() compares those two numbers.
bool SavedValueReader::inFile(const char* key) {
    _asked.insert(key);
    ++_required;
    if (_store.hasKey(key) || _store.wasLeftOut(key)) {
        return true;
    }
    _missing.push_back(key);
    return false;
}

template <class T>
const T* SavedValueReader::typed(const char* key, const char* expected, const std::string& instead) {
    const eng::SettingsValue* stored = _store.findValue(key);
    const T* value = stored ? std::get_if<T>(stored) : nullptr;
    // Nothing stored gives null without a doubt, because inFile() or the store has dealt with that
    // case; only a value of the wrong type is reported here.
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

std::optional<bool> SavedValueReader::flag(const char* key, bool otherwise) {
    if (!inFile(key)) {
        return std::nullopt;
    }
    const bool* value = typed<bool>(key, "a boolean", otherwise ? "true is used" : "false is used");
    // No value at all means the key is missing and the caller chooses; `otherwise` means the key
    // was there but unusable. count() keeps the same distinction.
    return value ? *value : otherwise;
}

std::optional<int> SavedValueReader::count(const char* key, int otherwise) {
    if (!inFile(key)) {
        return std::nullopt;
    }
    const int* value = typed<int>(key, "an integer", std::to_string(otherwise) + " is used");
    return value ? notNegative(key, *value, otherwise) : otherwise;
}

const std::string* SavedValueReader::text(const char* key, const char* expected, const std::string& instead) {
    return typed<std::string>(key, expected, instead);
}

const std::string* SavedValueReader::addedText(const char* key, const char* expected,
                                               const std::string& instead) {
    // Noted as asked, so finish() does not call it unknown, but not counted in _required or
    // _missing, so an older file without it raises no doubt.
    _asked.insert(key);
    return typed<std::string>(key, expected, instead);
}

std::optional<std::string> SavedValueReader::date(const char* key) {
    if (!inFile(key)) {
        return std::nullopt;
    }
    const std::string* text = typed<std::string>(key, "a date", "no date is used");
    // An empty date is valid and passes without a doubt. Null, for a wrong type or a left-out
    // value, becomes empty text too, as typed() has already reported what there was to report.
    if (!text || text->empty() || isSavedDate(*text)) {
        return text ? *text : std::string();
    }
    doubt(key, "is not a date of the form YYYY_MM_DD", "no date is used");
    return std::string();
}

std::optional<std::string> SavedValueReader::scoreList(const char* key) {
    if (!inFile(key)) {
        return std::nullopt;
    }
    const std::string* text = typed<std::string>(key, "a score list", "the empty list is used");
    if (!text) {
        return std::string();
    }
    std::string problem;
    std::string list = ScoreList::sanitized(*text, problem);
    // The repaired list is returned even with a problem: if one entry of three is malformed, the
    // other two stay and the doubt says 2 entries are kept.
    if (!problem.empty()) {
        const std::size_t kept = list.empty() ? 0 : ScoreList::split(list).size();
        doubt(key, "does not follow the score-list format: " + problem,
              std::to_string(kept) + " valid entries are kept");
    }
    return list;
}

void SavedValueReader::finish() {
    // A file with none of the keys (read as nothing, or an empty object) gets one line, not one a key.
    if (!_missing.empty() && _missing.size() == _required) {
        report("the file holds none of the saved data's keys; a new player's values are used");
    } else {
        for (const std::string& key : _missing) {
            doubt(key.c_str(), "is missing from the file", "the new player's value is used");
        }
    }
    // Logged as information and not through report(): an unknown key is no damage, so it does not
    // set the flag or ask for a copy of the file.
    for (const std::string& key : _store.getKeys()) {
        if (!_asked.contains(key)) {
            eng::logInfo("saved data: \"%s\" is not a key this game reads; it is kept as it is", key.c_str());
        }
    }
}
