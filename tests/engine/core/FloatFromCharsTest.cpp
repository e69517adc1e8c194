/*
 * Runs a float parser over a table of texts, then over a text whose end pointer cuts it short.
 * Each row fixes the error code, the place where the returned pointer stops and the value left in
 * the output. Failures count as much as successes, since a failed read must not touch that value.
 */
#include "engine/core/FloatFromChars.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

TEST(FloatFromCharsTest, ReadsAsStdFromCharsDoes) {
    const struct Case {
        const char* text;
        std::errc error;
        float value;
        // Characters read; for a failure, where `ptr` points.
        std::size_t read;
    } cases[] = {
        {"1.5", std::errc{}, 1.5f, 3},
        {"-2e3}", std::errc{}, -2000.0f, 4},
        {".25,0", std::errc{}, 0.25f, 3},
        {"7", std::errc{}, 7.0f, 1},
        {"0x10", std::errc{}, 0.0f, 1},
        {"", std::errc::invalid_argument, -1.0f, 0},
        {"+1", std::errc::invalid_argument, -1.0f, 0},
        {" 1", std::errc::invalid_argument, -1.0f, 0},
        {"inf", std::errc::invalid_argument, -1.0f, 0},
        {"-", std::errc::invalid_argument, -1.0f, 0},
        {"1e99", std::errc::result_out_of_range, -1.0f, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // No row parses to -1, so a failed row shows whether the output was written.
        float value = -1.0f;
        const char* last = c.text + std::strlen(c.text);
        const std::from_chars_result result = eng::floatFromChars(c.text, last, value);
        EXPECT_EQ(result.ec, c.error);
        EXPECT_EQ(result.ptr, c.text + c.read);
        EXPECT_EQ(value, c.value) << "a failure leaves the value as it was";
    }
}

TEST(FloatFromCharsTest, StopsAtTheEndItIsGiven) {
    const char text[] = "12345";
    float value = 0;
    // More digits follow the given end, so a read up to the terminator would give 12345.
    const std::from_chars_result result = eng::floatFromChars(text, text + 2, value);
    EXPECT_EQ(result.ptr, text + 2);
    EXPECT_EQ(value, 12.0f);
}

} // namespace
