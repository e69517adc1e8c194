/*
 * Checks how counts are scrambled for storage, how they are read back, and which key is used.
 * encryt XORs each byte with the key letter at its position, repeating the key, so the same call
 * also unscrambles. decrytInt reads leniently and gives 0 when no number is found, whereas
 * decrytIntExactly gives no value unless the text is just what encrytInt would write. The key is
 * static state shared by the tests, so the fixture puts it back after each one.
 */
#include "data/EncrytionUtil.h"

#include "tests/support/LogCapture.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

class EncrytionUtilTest : public ::testing::Test {
protected:
    void SetUp() override { unsetenv(EncrytionUtil::KEY_ENVIRONMENT_VARIABLE); }
    void TearDown() override {
        unsetenv(EncrytionUtil::KEY_ENVIRONMENT_VARIABLE);
        // Must follow the unsetenv: without a setting, chooseKey turns to the environment first
        // and would take a test's key instead of returning to the built-in one.
        EncrytionUtil::chooseKey("");
    }
};

TEST_F(EncrytionUtilTest, BuiltInKeyIsFourteenLetters) {
    EXPECT_EQ(std::string(EncrytionUtil::BUILT_IN_KEY).size(), 14u);
    EXPECT_STREQ(EncrytionUtil::key, EncrytionUtil::BUILT_IN_KEY);
}

TEST_F(EncrytionUtilTest, NumbersSurviveScramblingAndAreNotReadable) {
    for (int value : {0, 7, 1500, 900000, -42, 2147483647}) {
        SCOPED_TRACE(value);
        const std::string stored = EncrytionUtil::encrytInt(value);
        EXPECT_NE(stored, std::to_string(value));
        // One byte in gives one byte out, so -42 is stored in three bytes.
        EXPECT_EQ(stored.size(), std::to_string(value).size());
        EXPECT_EQ(stored.find('\0'), std::string::npos);
        EXPECT_EQ(EncrytionUtil::decrytInt(stored), value);
    }
}

TEST_F(EncrytionUtilTest, ScramblingTwiceGivesTheTextBack) {
    // Key letters equal to the text at their position would give a zero byte: they stay the key letter.
    struct Case {
        const char* name;
        std::string text;
        const char* key;
        std::string scrambled;
    };
    // '1' ^ 'p' is 0x31 ^ 0x70 = 0x41, so "12" under "pq" becomes "AC". With key "1A" the text
    // "111" becomes "1p1": the first and third bytes equal their key letter and stay, the middle
    // one is 0x31 ^ 0x41 = 0x70.
    const Case cases[] = {
        {"xor", "12", "pq", std::string{'1' ^ 'p', '2' ^ 'q'}},
        {"byte equal to its key letter", "a9", "a1", std::string{'a', '9' ^ '1'}},
        {"key repeats", "111", "1A", std::string{'1', '1' ^ 'A', '1'}},
        {"empty text", "", "key", ""},
        {"no key", "123", nullptr, ""},
        {"empty key", "123", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string scrambled = EncrytionUtil::encryt(c.text, c.key);
        EXPECT_EQ(scrambled, c.scrambled);
        // Without a key the result is empty, so there is nothing to turn back.
        if (!c.text.empty() && c.key && *c.key) {
            EXPECT_EQ(EncrytionUtil::encryt(scrambled, c.key), c.text);
        }
    }
}

TEST_F(EncrytionUtilTest, UnreadableCountsAreZero) {
    EXPECT_EQ(EncrytionUtil::decrytInt(""), 0);
    EXPECT_EQ(EncrytionUtil::decrytInt(EncrytionUtil::encryt("abc", EncrytionUtil::key)), 0);
    EXPECT_EQ(EncrytionUtil::decrytInt(EncrytionUtil::encryt("12abc", EncrytionUtil::key)), 12);
}

TEST_F(EncrytionUtilTest, OnlyWhatEncrytIntWritesReadsExactly) {
    auto scrambled = [](const std::string& plain) {
        return EncrytionUtil::encryt(plain, EncrytionUtil::key);
    };
    struct Case {
        const char* name;
        std::string stored;
        std::optional<int> read;
    };
    // Several of the rejected texts would pass an ordinary number parser, "0123" as 123 and "-0"
    // as 0. They are refused because encrytInt never writes a number that way.
    const Case cases[] = {
        {"zero", EncrytionUtil::encrytInt(0), 0},
        {"largest", EncrytionUtil::encrytInt(2147483647), 2147483647},
        {"negative", EncrytionUtil::encrytInt(-42), -42},
        {"empty", "", std::nullopt},
        {"digits after the number", scrambled("123abc"), std::nullopt},
        {"plus sign", scrambled("+123"), std::nullopt},
        {"blank in front", scrambled(" 123"), std::nullopt},
        {"leading zero", scrambled("0123"), std::nullopt},
        {"minus zero", scrambled("-0"), std::nullopt},
        {"beyond int", scrambled("9223372036854775808"), std::nullopt},
        {"NUL inside",
         scrambled(std::string("12\0"
                               "3",
                               4)),
         std::nullopt},
        {"plain digits", "123", std::nullopt},
        {"another key", EncrytionUtil::encryt("900000", "OtherKeyLetters"), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EncrytionUtil::decrytIntExactly(c.stored), c.read);
    }
}

TEST_F(EncrytionUtilTest, KeyComesFromTheSettingThenTheEnvironmentThenTheBuiltInValue) {
    struct Case {
        const char* name;
        const char* configured;
        const char* environment; // null: unset
        const char* expectedKey;
        std::size_t logLines;
    };
    // An absent source is passed over silently; one that is present but unusable costs one log
    // line and the next is tried. In the second case the usable setting wins, so the environment
    // is not taken.
    const Case cases[] = {
        {"nothing given", "", nullptr, EncrytionUtil::BUILT_IN_KEY, 0},
        {"setting", "SettingKey", "EnvironmentKey", "SettingKey", 0},
        {"environment", "", "EnvironmentKey", "EnvironmentKey", 0},
        {"unusable setting", "not a key!", "EnvironmentKey", "EnvironmentKey", 1},
        {"unusable environment", "", "12345", EncrytionUtil::BUILT_IN_KEY, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.environment) {
            setenv(EncrytionUtil::KEY_ENVIRONMENT_VARIABLE, c.environment, 1);
        } else {
            unsetenv(EncrytionUtil::KEY_ENVIRONMENT_VARIABLE);
        }
        testsupport::LogCapture log;
        EncrytionUtil::chooseKey(c.configured);
        EXPECT_STREQ(EncrytionUtil::key, c.expectedKey);
        EXPECT_EQ(log.problems().size(), c.logLines);
    }
}

} // namespace
