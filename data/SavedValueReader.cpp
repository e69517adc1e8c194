#include "data/SavedValueReader.h"

#include "data/EncrytionUtil.h"
#include "data/SavedDate.h"
#include "data/ScoreList.h"
#include "engine/core/Log.h"
#include "engine/services/SettingsStore.h"

namespace {

// The stored value when it has type T; otherwise null, with `kind` saying what the key holds.
template <class T> const T* valueOfType(const eng::SettingsValue* stored, std::string& kind) {
    const T* value = stored ? std::get_if<T>(stored) : nullptr;
    if (stored && !value) {
        kind = eng::settingsValueKind(*stored);
    }
    return value;
}

} // namespace

void SavedValueReader::doubt(const char* key, const std::string& what, const std::string& instead) {
    _hadDoubts = true;
    const std::string copy = _store.keepLoadedCopy();
    eng::logError("saved data: \"%s\" %s; %s (the file as it was is kept as %s)", key, what.c_str(),
                  instead.c_str(), copy.empty() ? "nothing" : copy.c_str());
}

bool SavedValueReader::flag(const char* key, bool absent) {
    std::string kind;
    if (const bool* value = valueOfType<bool>(_store.findValue(key), kind)) {
        return *value;
    }
    if (!kind.empty()) {
        doubt(key, "holds " + kind + ", not a boolean", absent ? "true is used" : "false is used");
    }
    return absent;
}

int SavedValueReader::count(const char* key, int otherwise) {
    std::string kind;
    const int* value = valueOfType<int>(_store.findValue(key), kind);
    if (!value) {
        if (!kind.empty()) {
            doubt(key, "holds " + kind + ", not an integer", std::to_string(otherwise) + " is used");
        }
        return otherwise;
    }
    if (*value < 0) {
        doubt(key, "is negative (" + std::to_string(*value) + ")", std::to_string(otherwise) + " is used");
        return otherwise;
    }
    return *value;
}

int SavedValueReader::scrambledCount(const char* key) {
    std::string kind;
    const std::string* text = valueOfType<std::string>(_store.findValue(key), kind);
    if (!text) {
        if (!kind.empty()) {
            doubt(key, "holds " + kind + ", not scrambled text", "0 is used");
        }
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
    if (*value < 0) {
        doubt(key, "is negative (" + std::to_string(*value) + ")", "0 is used");
        return 0;
    }
    return *value;
}

std::string SavedValueReader::date(const char* key) {
    std::string kind;
    const std::string* text = valueOfType<std::string>(_store.findValue(key), kind);
    if (!text) {
        if (!kind.empty()) {
            doubt(key, "holds " + kind + ", not a date", "no date is used");
        }
        return {};
    }
    if (!text->empty() && !isSavedDate(*text)) {
        doubt(key, "is not a date of the form YYYY_MM_DD", "no date is used");
        return {};
    }
    return *text;
}

std::string SavedValueReader::scoreList(const char* key) {
    std::string kind;
    const std::string* text = valueOfType<std::string>(_store.findValue(key), kind);
    if (!text) {
        if (!kind.empty()) {
            doubt(key, "holds " + kind + ", not a score list", "the empty list is used");
        }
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
