#pragma once
// Reads the saved player data's keys from the settings store under one rule for every value: it is
// checked for its type, range and format, and on any doubt the file as it was loaded is kept aside (the
// store's numbered copy, made once, before anything is written), one log line names the key and what was
// wrong, and the key goes on with its default. Every other key keeps its value; an absent key gets its
// default without a word.

#include <string>

namespace eng {
class SettingsStore;
}

class SavedValueReader {
public:
    explicit SavedValueReader(eng::SettingsStore& store) : _store(store) {}

    // A boolean; `absent` when the key is not there or holds something else.
    bool flag(const char* key, bool absent);
    // An integer of 0 or more; `otherwise` when the key is not there or holds something else.
    int count(const char* key, int otherwise = 0);
    // Text written by EncrytionUtil::encrytInt with the key in use, of a number of 0 or more; 0 otherwise.
    int scrambledCount(const char* key);
    // Text that is empty or a date in the saved format; empty otherwise.
    std::string date(const char* key);
    // A score list (ScoreList); one that does not follow the format keeps what it can of its entries.
    std::string scoreList(const char* key);

    // Reports a doubt found by the caller: `what` is wrong with the key's value, which is `instead` now.
    void doubt(const char* key, const std::string& what, const std::string& instead);
    bool hadDoubts() const { return _hadDoubts; }

private:
    // The stored value when it has type T; a value of another type is a doubt (`instead` says what is
    // used), and then null comes back, as for an absent key.
    template <class T> const T* typed(const char* key, const char* expected, const std::string& instead);
    int notNegative(const char* key, int value, int otherwise);

    eng::SettingsStore& _store;
    bool _hadDoubts = false;
};
