/*
 * Reads and writes four item counts as scrambled text, guarded by one check value over all of
 * them. read() fetches the texts and, when all four and the check are there, tries each key until
 * the unscrambled counts give the stored check. Failing that, it reads each count by itself with
 * the key in use, so one bad count does not cost the others. KEYS, fieldsOf() and valuesOf() are
 * matched by index and have to keep the same order. write() stores the counts and the check
 * together, since a check left from earlier counts would no longer match.
 */
#include "data/ScrambledCounts.h"

#include "data/SavedValueReader.h"
#include "engine/services/SettingsStore.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>

namespace {

constexpr std::array<const char*, 4> KEYS = {ScrambledCounts::KEY_COIN, ScrambledCounts::KEY_SHELL_NUMBER,
                                             ScrambledCounts::KEY_CALL_BOOK_NUMBER,
                                             ScrambledCounts::KEY_RESURGENCE_NUMBER};

std::array<int*, 4> fieldsOf(ItemCounts& counts) {
    return {&counts.coin, &counts.shellNumber, &counts.callBookNumber, &counts.resurgenceNumber};
}

// checkOf() hashes the values in this order, so reordering them would make the checks in existing
// files fail.
std::array<int, 4> valuesOf(const ItemCounts& counts) {
    return {counts.coin, counts.shellNumber, counts.callBookNumber, counts.resurgenceNumber};
}

// 32-bit FNV-1a: enough to tell one key or one set of counts from another, and cheap on every flush.
class Fingerprint {
public:
    void add(std::string_view bytes) {
        for (const char byte : bytes) {
            // The cast keeps a byte above 127 from being sign-extended where char is signed, which
            // would give another hash on such platforms. The product wraps modulo 2 to the 32nd,
            // as the hash intends.
            _hash = (_hash ^ static_cast<unsigned char>(byte)) * 16777619u;
        }
    }
    std::uint32_t value() const { return _hash; }

private:
    std::uint32_t _hash = 2166136261u;
};

using Texts = std::array<const std::string*, 4>;

// All four read exactly with `key`, each 0 or more; nothing when one does not.
std::optional<ItemCounts> unscrambledWith(const Texts& texts, const std::string& key) {
    ItemCounts counts;
    const std::array<int*, 4> fields = fieldsOf(counts);
    for (std::size_t i = 0; i < KEYS.size(); ++i) {
        // Dereferences each text without a test, so callers have to pass four that are not null;
        // read() makes sure of it with `allText`.
        const std::optional<int> value = EncrytionUtil::decrytIntExactly(*texts[i], key.c_str());
        if (!value || *value < 0) {
            return std::nullopt;
        }
        *fields[i] = *value;
    }
    return counts;
}

// The counts read with the first key under which they match their check; nothing when none does.
std::optional<ItemCounts> readByTheCheck(SavedValueReader& read, const Texts& texts, const std::string& check,
                                         const std::vector<ScrambleKey>& keys) {
    for (const ScrambleKey& key : keys) {
        const std::optional<ItemCounts> found = unscrambledWith(texts, key.letters);
        // Reading as numbers is not enough, as a wrong key can also yield four plausible counts;
        // the check made with the same key has to agree as well.
        if (!found || ScrambledCounts::checkOf(*found, key.letters) != check) {
            continue;
        }
        // Compares addresses, not letters: the first element is the key in use, and a match there
        // needs no report. The loop therefore has to go over the list by reference.
        if (&key != &keys.front()) {
            read.report("the item counts were scrambled with " + key.origin +
                        ", not the key in use; they are read with it and written back under the key in use");
        }
        return found;
    }
    // Also reached with an empty key list. Returning nothing sends read() on to the count-by-count
    // reading.
    read.doubt(ScrambledCounts::KEY_CHECK,
               "matches the item counts under no scramble key this installation names (an older build "
               "changed them since, they are damaged, or their key is named no more)",
               "each count is read as it stands with the key in use");
    return std::nullopt;
}

// Each count the file holds, read on its own with the key in use: 0 when it does not read.
void readEachAsItStands(SavedValueReader& read, const std::array<bool, 4>& inFile, const Texts& texts,
                        ItemCounts& counts) {
    const std::array<int*, 4> fields = fieldsOf(counts);
    for (std::size_t i = 0; i < KEYS.size(); ++i) {
        if (!inFile[i]) {
            continue; // the new player's
        }
        // A null text was left out by the store or already reported as the wrong type, so it
        // becomes 0 below without a second doubt.
        const std::optional<int> value = texts[i] ? EncrytionUtil::decrytIntExactly(*texts[i]) : std::nullopt;
        if (texts[i] && !value) {
            read.doubt(KEYS[i],
                       "does not unscramble to a number with the scramble key in use (damaged, or written "
                       "with another key)",
                       "0 is used");
        }
        *fields[i] = value ? read.notNegative(KEYS[i], *value, 0) : 0;
    }
}

} // namespace

std::string ScrambledCounts::checkOf(const ItemCounts& counts, std::string_view key) {
    Fingerprint fingerprint;
    fingerprint.add(key);
    for (const int value : valuesOf(counts)) {
        char digits[16];
        // The newline before each number keeps neighbours apart: the counts 1 and 23 hash as other
        // bytes than 12 and 3, which would both be "123" without it. The longest int takes 11
        // characters, so 12 of the 16 are the most that is used.
        digits[0] = '\n';
        const std::to_chars_result written = std::to_chars(digits + 1, digits + sizeof digits, value);
        fingerprint.add(std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)));
    }
    char hex[9];
    const std::uint32_t value = fingerprint.value();
    for (int digit = 0; digit < 8; ++digit) {
        // Takes four bits at a time from the top: digit 0 shifts by 28, digit 7 by 0. Leading
        // zeros stay, so the text has eight digits for every value and can be compared as a
        // string.
        hex[digit] = "0123456789abcdef"[(value >> (28 - 4 * digit)) & 0xF];
    }
    return std::string(hex, 8);
}

ItemCounts ScrambledCounts::read(SavedValueReader& read, const ItemCounts& newPlayer,
                                 const std::vector<ScrambleKey>& keys) {
    std::array<bool, 4> inFile{};
    Texts texts{};
    for (std::size_t i = 0; i < KEYS.size(); ++i) {
        // All four keys are asked for even if an early one is missing, so that finish() can name
        // each missing one.
        inFile[i] = read.inFile(KEYS[i]);
        texts[i] = inFile[i] ? read.text(KEYS[i], "scrambled text", "0 is used") : nullptr;
    }
    const std::string* check = read.addedText(KEY_CHECK, "a check value", "the counts are read without it");
    // A single count that is missing or not text rules the check out, as it covers all four; the
    // others are then read one by one.
    const bool allText =
        std::all_of(texts.begin(), texts.end(), [](const std::string* text) { return text; });
    if (check && allText) {
        if (const std::optional<ItemCounts> checked = readByTheCheck(read, texts, *check, keys)) {
            return *checked;
        }
    }
    // Starting from the new player's counts is what gives a missing key its value, since the call
    // below skips keys that are not in the file.
    ItemCounts counts = newPlayer;
    readEachAsItStands(read, inFile, texts, counts);
    return counts;
}

void ScrambledCounts::write(eng::SettingsStore& store, const ItemCounts& counts) {
    const std::array<int, 4> values = valuesOf(counts);
    for (std::size_t i = 0; i < KEYS.size(); ++i) {
        store.setStringForKey(KEYS[i], EncrytionUtil::encrytInt(values[i]));
    }
    // The check has to be made with the key that scrambled the counts above; with a different one,
    // the next read() could not match the two.
    store.setStringForKey(KEY_CHECK, checkOf(counts, EncrytionUtil::key));
}
