#pragma once
// Reads the saved player data's keys from the settings store under one rule for every value: it is
// checked for its type, range and format, and on any doubt the file as it was loaded is kept aside (the
// store's numbered copy, made once, before anything is written), one log line names the key and what was
// wrong, and the key goes on with its default. Every other key keeps its value.
//
// A key the file lacks is damage too, not a history to take on trust: each getter answers nothing for it,
// so the caller gives it the new player's value, and finish() names it with the copy. A key the store left
// out as damaged was named by the store already and goes on with its default without a second line. Keys
// of the file the game does not read (a newer build's, or a name a damaged byte changed) stay in the
// store, which writes them back, and finish() names them once.

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace eng {
class SettingsStore;
}

class SavedValueReader {
public:
    explicit SavedValueReader(eng::SettingsStore& store) : _store(store) {}

    // A boolean; `otherwise` when the key holds something else.
    std::optional<bool> flag(const char* key, bool otherwise);
    // An integer of 0 or more; `otherwise` when the key holds something else.
    std::optional<int> count(const char* key, int otherwise = 0);
    // Text that is empty or a date in the saved format; empty otherwise.
    std::optional<std::string> date(const char* key);
    // A score list (ScoreList); one that does not follow the format keeps what it can of its entries.
    std::optional<std::string> scoreList(const char* key);
    // Whether the file holds the key (a value the store left out as damaged counts); a missing one is
    // named by finish().
    bool inFile(const char* key);
    // The stored text of a key inFile() found, for values with rules of their own (the scrambled counts):
    // null when it was left out, or holds no text (a doubt, `instead` saying what is used).
    const std::string* text(const char* key, const char* expected, const std::string& instead);
    // The stored text of a key that files written before it existed lack: null, without a word, when it is
    // missing; a doubt, as for text(), when it holds something else.
    const std::string* addedText(const char* key, const char* expected, const std::string& instead);

    // `value` when it is 0 or more; else a doubt, and `otherwise`.
    int notNegative(const char* key, int value, int otherwise);
    // Reports a doubt found by the caller: `what` is wrong with the key's value, which is `instead` now.
    void doubt(const char* key, const std::string& what, const std::string& instead);
    // Reports something the caller found about the values as a whole, in one line, with the kept copy.
    void report(const std::string& line);
    // Names the keys the file lacks and those the game does not read; call once every key has been read.
    void finish();
    bool hadDoubts() const { return _hadDoubts; }

private:
    // The stored value when it has type T; a value of another type is a doubt (`instead` says what is
    // used), and then null comes back, as for a missing or left-out key.
    template <class T> const T* typed(const char* key, const char* expected, const std::string& instead);
    std::string keptCopyNote();

    eng::SettingsStore& _store;
    std::set<std::string> _asked;
    std::vector<std::string> _missing;
    // How many keys were asked that every file holds.
    std::size_t _required = 0;
    bool _hadDoubts = false;
};
