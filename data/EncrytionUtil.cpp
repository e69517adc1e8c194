/*
 * Scrambles numbers as text by XOR with a repeating key, and picks that key. The same pass
 * scrambles and restores, so reading a number is encryt() again followed by a parse. Until
 * chooseKey() runs, key points at the built-in letters, then into a string kept here; a text has
 * to be read with the key it was written with.
 */
#include "data/EncrytionUtil.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>

namespace {
std::string& keyStorage() {
    static std::string storage = EncrytionUtil::BUILT_IN_KEY;
    return storage;
}
} // namespace

bool EncrytionUtil::isUsableKey(std::string_view candidate) {
    return !candidate.empty() && std::all_of(candidate.begin(), candidate.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
}

const char* EncrytionUtil::key = EncrytionUtil::BUILT_IN_KEY;

std::string EncrytionUtil::encrytInt(int value) { return encryt(std::to_string(value), key); }

int EncrytionUtil::decrytInt(const std::string& text) {
    const std::string plain = encryt(text, key);
    int value = 0;
    // Parsing stops at the first character that does not fit, so "12x" gives 12; no digits, or a
    // value too large for int, gives 0.
    const std::from_chars_result parsed = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    return parsed.ec == std::errc() ? value : 0;
}

std::optional<int> EncrytionUtil::decrytIntExactly(const std::string& text) {
    return decrytIntExactly(text, key);
}

std::optional<int> EncrytionUtil::decrytIntExactly(const std::string& text, const char* withKey) {
    const std::string plain = encryt(text, withKey);
    int value = 0;
    const std::from_chars_result parsed = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // Comparing with what encrytInt writes also refuses leading zeros and "-0".
    if (parsed.ec != std::errc() || encryt(std::to_string(value), withKey) != text) {
        return std::nullopt;
    }
    return value;
}

std::string EncrytionUtil::encryt(const std::string& text, const char* key) {
    if (text.empty() || !key || !*key) {
        return {};
    }
    const std::size_t keyLength = std::strlen(key);
    std::string result = text;
    for (std::size_t i = 0; i < result.size(); ++i) {
        const char keyLetter = key[i % keyLength];
        const char scrambled = static_cast<char>(result[i] ^ keyLetter);
        // A character equal to its key letter would XOR to NUL and cut the text short for C string
        // readers. The key letter stands in for it, and the second pass turns it back the same
        // way: 'a' under 'a' stays 'a'. Digits and the minus sign never meet this under a key of
        // letters.
        result[i] = scrambled == '\0' ? keyLetter : scrambled;
    }
    return result;
}

void EncrytionUtil::chooseKey(const std::string& configured) {
    std::string chosen = BUILT_IN_KEY;
    const char* fromEnvironment = std::getenv(KEY_ENVIRONMENT_VARIABLE);
    // A usable configured key wins over the environment's, and the built-in one remains when
    // neither is usable.
    if (isUsableKey(configured)) {
        chosen = configured;
    } else {
        if (!configured.empty()) {
            eng::logWarning("scramble key from the settings folder is not a run of ASCII letters; ignored");
        }
        if (fromEnvironment && isUsableKey(fromEnvironment)) {
            chosen = fromEnvironment;
        } else if (fromEnvironment && *fromEnvironment) {
            eng::logWarning("%s is not a run of ASCII letters; the built-in key is used",
                            KEY_ENVIRONMENT_VARIABLE);
        }
    }
    keyStorage() = chosen;
    // The assignment can move the string's letters, so key is taken again right after it.
    key = keyStorage().c_str();
}

std::vector<ScrambleKey> EncrytionUtil::keysToTry(const std::vector<std::string>& configured) {
    std::vector<ScrambleKey> keys = {{key, "the key in use"}};
    const auto add = [&keys](std::string_view letters, const char* origin) {
        const bool known = std::any_of(
            keys.begin(), keys.end(), [letters](const ScrambleKey& held) { return held.letters == letters; });
        if (isUsableKey(letters) && !known) {
            keys.push_back({std::string(letters), origin});
        }
    };
    // Walked backwards, so later lines are tried before earlier ones; a key already listed keeps
    // its first place and origin.
    for (auto value = configured.rbegin(); value != configured.rend(); ++value) {
        add(*value, "an earlier scrambleKey line of the settings folder");
    }
    if (const char* fromEnvironment = std::getenv(KEY_ENVIRONMENT_VARIABLE)) {
        add(fromEnvironment, "the key of TAVOLINE_SCRAMBLE_KEY");
    }
    add(BUILT_IN_KEY, "the built-in key");
    return keys;
}
