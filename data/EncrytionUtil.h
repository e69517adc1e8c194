#pragma once
// Scrambles the stored item counts so that the saved text is not a readable number.
//
// Each byte is XORed with the key letter at its position (the key repeats); a result of zero becomes the
// key letter instead, so the text never holds a zero byte and scrambling the result gives the input back.
// Stored data can only be read back with the key it was written with, so the key is a per-installation
// setting with a built-in default.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A key the saved counts may have been scrambled with.
struct ScrambleKey {
    std::string letters;
    // Where the key comes from, for log lines: the key itself is never logged.
    std::string origin;
};

class EncrytionUtil {
public:
    // The key in use (14 ASCII letters by default); never null.
    static const char* key;

    // The number as decimal text, scrambled with `key`.
    static std::string encrytInt(int value);
    // `text` unscrambled with `key` and read as a decimal int: its leading digits, 0 when there are none.
    static int decrytInt(const std::string& text);
    // The int whose encrytInt is exactly `text`; nothing for any other text (one scrambled with another
    // key, digits after other characters, a sign or blank in front, a number beyond int).
    static std::optional<int> decrytIntExactly(const std::string& text);
    // The same with another key.
    static std::optional<int> decrytIntExactly(const std::string& text, const char* key);
    // The scrambling itself; unscrambling is the same operation. Empty text or a missing key: empty text.
    static std::string encryt(const std::string& text, const char* key);

    // Chooses the key: `configured` when it is a non-empty run of ASCII letters, else the environment
    // variable TAVOLINE_SCRAMBLE_KEY under the same rule, else the built-in key. A value that is present
    // but unusable is named in one log line.
    static void chooseKey(const std::string& configured);
    // The keys this installation names, the one in use first: the other usable `configured` values (the
    // settings folder's earlier scrambleKey lines, the latest first), the environment's and the built-in
    // key, each once. Counts written before a key changed are read with the key they were written with.
    static std::vector<ScrambleKey> keysToTry(const std::vector<std::string>& configured);
    // A non-empty run of ASCII letters.
    static bool isUsableKey(std::string_view candidate);

    static constexpr const char* BUILT_IN_KEY = "KestrelWindmop";
    static constexpr const char* KEY_ENVIRONMENT_VARIABLE = "TAVOLINE_SCRAMBLE_KEY";
};
