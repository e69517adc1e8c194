// The settings file's text: what the JSON library's dump with an indent of one space writes (the file's
// form from the start), and what the reader reads back.

#include "engine/services/SettingsFileWriter.h"

#include <climits>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace eng;

namespace {

std::string dumpedByTheLibrary(const SettingsValues& values) {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        // Visiting the variant hands over the held type itself, so a bool stays true or false and
        // doesn't become a number.
        json[key] = std::visit([](const auto& held) { return nlohmann::json(held); }, value);
    }
    return json.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// Built by appending, since the first character is NUL and would end a plain C string.
std::string everyAsciiCharacter() {
    std::string text;
    for (int c = 0; c < 0x80; ++c) {
        text += static_cast<char>(c);
    }
    return text;
}

TEST(SettingsFileWriterTest, WritesWhatTheJsonLibraryWritesAndTheReaderReadsItBack) {
    struct Case {
        const char* name;
        SettingsValues values;
    };
    const Case cases[] = {
        {"nothing", {}},
        {"one of each kind",
         {{"sound", true}, {"music", false}, {"gameTimes", 12}, {"coin", std::string("MTIzNA==")}}},
        {"the ends of int", {{"low", INT_MIN}, {"high", INT_MAX}, {"zero", 0}, {"minus", -7}}},
        {"text to escape",
         {{"quote", std::string("a \"b\"")},
          {"slash", std::string("a\\b")},
          {"lines", std::string("a\nb\tc")},
          {"control", std::string("\x01\x1f\x7f")},
          {"every ASCII character", everyAsciiCharacter()},
          {"key \"quoted\"", std::string("")}}},
        {"beyond ASCII",
         {{"utf8", std::string("caf\xc3\xa9 \xe2\x82\xac")}, {"broken", std::string("a\xff\xc3")}}},
    };
    // Reused for all cases without clearing: the writer must replace what the string held, not
    // append to it.
    std::string text = "left from an earlier flush";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeSettingsFile(c.values, text);
        EXPECT_EQ(text, dumpedByTheLibrary(c.values));
        const SettingsFileContent read = readSettingsFile(text);
        EXPECT_TRUE(read.problems.empty());
        // That case holds invalid bytes, which are replaced on writing and so can't read back as
        // they were.
        if (std::string(c.name) != "beyond ASCII") {
            EXPECT_EQ(read.values, c.values);
        }
    }
}

} // namespace
