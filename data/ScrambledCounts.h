#pragma once
// The four item counts, each stored as scrambled text (EncrytionUtil) under its key, and beside them, under
// a key added later, a check value made from their plain values and the scrambling key. The check tells a
// count read with the wrong key from a true one: a one-digit count unscrambled with another key is another
// digit, and passes every other test. Files written before the check existed load as they always did, and
// older builds ignore the check and keep it.
//
// When the check matches under another key this installation names (an earlier scrambleKey line of the
// settings folder, the environment's key, the built-in key), the counts are read with that key, one line
// says so, and the next flush writes them under the key in use: a changed key never costs the counts. A
// check that matches under no key (an older build changed the counts since, damage, or a key named no
// more) is named, and each count is read as it stands with the key in use.

#include "data/EncrytionUtil.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {
class SettingsStore;
}
class SavedValueReader;

struct ItemCounts {
    int coin = 0;
    int shellNumber = 0;
    int callBookNumber = 0;
    int resurgenceNumber = 0;
    bool operator==(const ItemCounts&) const = default;
};

class ScrambledCounts {
public:
    static constexpr const char* KEY_COIN = "coin";
    static constexpr const char* KEY_SHELL_NUMBER = "shellNumber";
    static constexpr const char* KEY_CALL_BOOK_NUMBER = "callBookNumber";
    static constexpr const char* KEY_RESURGENCE_NUMBER = "resurgenceNumber";
    static constexpr const char* KEY_CHECK = "countsCheck";

    // The stored counts; one missing from the file takes `newPlayer`'s, one in doubt is 0. `keys` is
    // EncrytionUtil::keysToTry()'s list, the key in use first.
    static ItemCounts read(SavedValueReader& read, const ItemCounts& newPlayer,
                           const std::vector<ScrambleKey>& keys);
    // Puts the counts and their check, scrambled with EncrytionUtil::key, into the store.
    static void write(eng::SettingsStore& store, const ItemCounts& counts);
    // The check of `counts` scrambled with `key`: eight hexadecimal digits.
    static std::string checkOf(const ItemCounts& counts, std::string_view key);
};
