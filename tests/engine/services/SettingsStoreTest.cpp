/*
 * Drives SettingsStore against real files in temporary folders: a test sets values, flushes them,
 * then reads them back from the file's text or through a second store. Other tests start from
 * content they wrote themselves, damaged or of the wrong kind, or make a flush fail and then check
 * what is left in memory, on disk and in the log. Two orders matter throughout. A LogCapture is
 * created or cleared just before the step whose lines are counted, and a store must be purged
 * before another store on the same folder may save. The step hook, refusedStep and refuseRenames
 * are shared by the whole process, so a test that sets them also puts them back.
 */
#include "engine/services/SettingsStore.h"

#include "engine/services/AtomicFile.h"
#include "testing/AtomicFileFaults.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <variant>

namespace {

namespace fs = std::filesystem;
using eng::SettingsStore;
using testsupport::LogCapture;
using testsupport::TemporaryFolder;
using Value = std::variant<bool, int, std::string>;

// Picks the setter by the type the variant holds. Value has just three alternatives, so once bool
// and int are ruled out std::get cannot throw; a fourth alternative would need its own branch here
// and in fetch.
void store(SettingsStore& settings, const std::string& key, const Value& value) {
    if (const bool* flag = std::get_if<bool>(&value)) {
        settings.setBoolForKey(key, *flag);
    } else if (const int* number = std::get_if<int>(&value)) {
        settings.setIntegerForKey(key, *number);
    } else {
        settings.setStringForKey(key, std::get<std::string>(value));
    }
}

// Reads the key as the type the value has; the default differs from every value used here.
Value fetch(const SettingsStore& settings, const std::string& key, const Value& like) {
    // get_if gives null for a variant of another type. For an expected true the default is false,
    // so a key that was lost or came back with another type fails the comparison instead of
    // passing by luck.
    if (const bool* flag = std::get_if<bool>(&like)) {
        return settings.getBoolForKey(key, !*flag);
    }
    if (std::holds_alternative<int>(like)) {
        return settings.getIntegerForKey(key, 12345);
    }
    return settings.getStringForKey(key, "(default)");
}

// GoogleTest builds a fresh fixture for each test, so no folder, captured line or stored value
// carries over from one test to the next.
class SettingsStoreTest : public ::testing::Test {
protected:
    TemporaryFolder folder;
    LogCapture log;
    // Declared last, so it is destroyed first, while the folder it saves in and the log capture
    // still exist.
    SettingsStore settings;

    // A fatal failure in SetUp keeps the test body from running, so the bodies can take an open
    // store for granted.
    void SetUp() override { ASSERT_TRUE(settings.open(folder.path())); }
};

TEST_F(SettingsStoreTest, EveryTypeSurvivesFlushAndReopen) {
    struct Case {
        std::string key;
        Value value;
    };
    // The values sit at the edges of each type: both ends of the int range, text with quotes, line
    // breaks, backslashes and control bytes that the file must escape, and multi-byte UTF-8. The
    // empty text must come back as a stored value; a lost one would read as "(default)".
    const std::vector<Case> cases = {
        {"isFirstTime", true},
        {"endlessModel", false},
        {"gameTimes", 0},
        {"highScore", INT_MAX},
        {"negative", INT_MIN},
        {"scoreList", std::string("1520_2015_06_30,1600_2015_07_01")},
        {"empty", std::string()},
        {"quotes and lines", std::string("a \"quoted\"\nline\\ with\ttab")},
        {"scrambled", std::string("\x01\x1f\x7fQ\x05")},
        {"unicode", std::string("fr\xc3\xa9sh \xe2\x82\xac")},
    };
    for (const Case& c : cases) {
        store(settings, c.key, c.value);
    }
    ASSERT_TRUE(settings.flush());

    settings.purge(); // the next app start, with the folder's lock let go
    SettingsStore reopened;
    ASSERT_TRUE(reopened.open(folder.path()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(fetch(reopened, c.key, c.value), c.value);
    }
    // The capture has run since before SetUp, so this also covers the first open, of a folder that
    // had no settings file yet.
    EXPECT_TRUE(log.problems().empty());
}

// The observer counts flushes that stored something, which the return value alone does not tell: a
// flush with nothing to write returns true as well.
TEST_F(SettingsStoreTest, TheFlushObserverHearsTheFlushesThatWrote) {
    int heard = 0;
    settings.setFlushObserver([&heard] { ++heard; });
    EXPECT_TRUE(settings.flush());
    EXPECT_EQ(heard, 0) << "nothing had changed, nothing was written";
    settings.setIntegerForKey("coin", 1);
    EXPECT_TRUE(settings.flush());
    EXPECT_EQ(heard, 1);

    settings.setIntegerForKey("coin", 2);
    const std::string temporary = eng::temporaryPathFor(settings.getFilePath());
    // A folder standing at the temporary path keeps the flush from creating its file there, so the
    // flush fails before the saved file is touched.
    fs::create_directory(temporary);
    EXPECT_FALSE(settings.flush());
    EXPECT_EQ(heard, 1) << "a failed flush stored nothing";
    fs::remove(temporary);
    // The coin was not set again. The count goes from 1 to 2 because the value of the failed flush
    // was still waiting to be written.
    EXPECT_TRUE(settings.flush());
    EXPECT_EQ(heard, 2);
}

// A read as the wrong type must neither convert the value nor pass in silence: it gives the
// caller's default and logs one problem that names the key. An absent key gives the default
// without a line.
TEST_F(SettingsStoreTest, AbsentKeysAndOtherTypesGiveTheDefault) {
    settings.setBoolForKey("sound", true);
    settings.setIntegerForKey("coin", 900000);
    settings.setStringForKey("lastLoadDate", "2015_06_30");

    EXPECT_TRUE(settings.getBoolForKey("absent", true));
    EXPECT_EQ(settings.getIntegerForKey("absent", -4), -4);
    EXPECT_EQ(settings.getStringForKey("absent", "none"), "none");
    EXPECT_TRUE(log.problems().empty()) << "an absent key is not an error";

    struct Case {
        std::string asked;
        std::function<bool()> givesDefault;
    };
    // Each default differs from what a conversion would give. The true in "sound" would convert to
    // 1, not 7; 900000 would convert to true, not false; and "2015_06_30" parsed as a number would
    // start with 2015, not 7.
    const std::vector<Case> cases = {
        {"sound as integer", [&] { return settings.getIntegerForKey("sound", 7) == 7; }},
        {"sound as text", [&] { return settings.getStringForKey("sound", "d") == "d"; }},
        {"coin as boolean", [&] { return settings.getBoolForKey("coin", false) == false; }},
        {"coin as text", [&] { return settings.getStringForKey("coin", "d") == "d"; }},
        {"lastLoadDate as integer", [&] { return settings.getIntegerForKey("lastLoadDate", 7) == 7; }},
        {"lastLoadDate as boolean", [&] { return settings.getBoolForKey("lastLoadDate", true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        // Cleared for each case, so that the count of one below belongs to this read alone.
        log.clear();
        EXPECT_TRUE(c.givesDefault());
        auto problems = log.problems();
        ASSERT_EQ(problems.size(), 1u);
        // The key is the part of the label before its first space: "coin as text" gives "coin". A
        // new case must therefore start its label with the key.
        EXPECT_NE(problems[0].find(c.asked.substr(0, c.asked.find(' '))), std::string::npos) << problems[0];
    }
}

// What a damaged file leaves in the store: every value it could read, and a copy of the file as it was.
struct Damage {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    std::string name;
    std::string content;
    // The values that must be readable after the load. Of the four key names the test probes,
    // those not listed here must be absent, so a value that was wrongly rescued fails too.
    std::map<std::string, Value> kept;
    // How many problem lines the open logs. It can exceed one when several entries are dropped
    // from a single file.
    std::size_t problems;
};

// GoogleTest finds this by argument lookup and prints the name in its messages in place of the raw
// bytes of the content.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class SettingsStoreDamagedFile : public ::testing::TestWithParam<Damage> {};

TEST_P(SettingsStoreDamagedFile, KeepsWhatCanBeReadAndACopyOfTheFileAsItWas) {
    const Damage& damage = GetParam();
    TemporaryFolder folder;
    LogCapture log;
    folder.write(SettingsStore::FILE_NAME, damage.content);
    // An earlier broken file must survive: the new copy goes beside it.
    const std::string earlier = std::string(SettingsStore::FILE_NAME) + ".broken-1";
    folder.write(earlier, "earlier");

    SettingsStore settings;
    ASSERT_TRUE(settings.open(folder.path()));
    // True even for the cases that keep no value, such as the empty file: a file was there, so
    // this is not a first start.
    EXPECT_TRUE(settings.holdsSavedData());
    for (const auto& [key, value] : damage.kept) {
        SCOPED_TRACE(key);
        const Value* found = settings.findValue(key);
        // Fatal, because the next line dereferences the pointer.
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(*found, value);
    }
    for (const char* key : {"coin", "sound", "gameTimes", "somethingElse"}) {
        EXPECT_EQ(settings.hasKey(key), damage.kept.contains(key)) << key;
    }

    const std::string copy = std::string(SettingsStore::FILE_NAME) + ".broken-2";
    // Compared byte for byte, embedded NULs included. The name ends in 2 because ".broken-1" was
    // already taken when the store opened.
    EXPECT_EQ(folder.read(copy), damage.content);
    EXPECT_EQ(folder.read(earlier), "earlier");
    // The open has already made the copy, so asking again returns that path and does not produce a
    // ".broken-3".
    EXPECT_EQ(settings.keepLoadedCopy(), folder.file(copy)) << "one copy for one load";
    const std::vector<std::string> problems = log.problems();
    ASSERT_EQ(problems.size(), damage.problems);
    // A line must lead its reader to both files, the damaged one and the copy that still holds the
    // lost values.
    for (const std::string& line : problems) {
        EXPECT_NE(line.find(folder.file(SettingsStore::FILE_NAME)), std::string::npos) << line;
        EXPECT_NE(line.find(folder.file(copy)), std::string::npos) << line;
    }

    // The next flush writes what was read, and that loads without a word.
    EXPECT_TRUE(settings.flush());
    // Lets the folder go, so that the second store opens it as the next start would and logs
    // nothing about another copy of the game.
    settings.purge();
    log.clear();
    SettingsStore reopened;
    reopened.open(folder.path());
    EXPECT_TRUE(log.problems().empty());
    for (const auto& [key, value] : damage.kept) {
        EXPECT_EQ(*reopened.findValue(key), value) << key;
    }
}

// Each row gives a name, the file's bytes, the values to keep and the number of problem lines. In
// NumberAtTheBreak the 12 could be the start of 1234, so gameTimes is dropped and the count is 2:
// one for the break, one for the number. BeyondInt also counts 2, for two numbers outside the int
// range, and DuplicateKey keeps the later value, 4. Content with embedded NULs needs an explicit
// length (19 and 31 bytes), since a string built from a plain literal would end at the first NUL.
INSTANTIATE_TEST_SUITE_P(
    Damages, SettingsStoreDamagedFile,
    ::testing::Values(
        Damage{"Empty", "", {}, 1}, Damage{"Nuls", std::string(16, '\0'), {}, 1},
        Damage{"Garbage", "\x89PNG\r\n\x1a\n not settings", {}, 1}, Damage{"NotAnObject", "[1, 2, 3]", {}, 1},
        Damage{"AText", "\"coin\"", {}, 1},
        Damage{"Torn", R"({"coin": "x", "sound": true, "sco)", {{"coin", "x"}, {"sound", true}}, 1},
        // A number cut between its digits still reads as a number: the one before the break is in doubt.
        Damage{"NumberAtTheBreak", R"({"sound": true, "gameTimes": 12)", {{"sound", true}}, 2},
        Damage{"Fraction", R"({"coin": 1.5, "sound": true})", {{"sound", true}}, 1},
        Damage{"Null", R"({"coin": null, "gameTimes": 3})", {{"gameTimes", 3}}, 1},
        Damage{"BeyondInt",
               R"({"coin": 9999999999, "gameTimes": -2147483649, "sound": false})",
               {{"sound", false}},
               2},
        Damage{"Nested", R"({"coin": {"value": [1, {"x": 2}]}, "gameTimes": 3})", {{"gameTimes", 3}}, 1},
        Damage{"UnusableValueUnderAnUnknownKey",
               R"({"somethingElse": [1], "coin": "x", "gameTimes": 3})",
               {{"coin", "x"}, {"gameTimes", 3}},
               1},
        Damage{"TrailingBytes", std::string("{\"gameTimes\": 3}\n\0\0", 19), {{"gameTimes", 3}}, 1},
        Damage{"DuplicateKey", R"({"gameTimes": 3, "gameTimes": 4})", {{"gameTimes", 4}}, 1},
        // A damaged place costs the entry it is in; reading goes on at the next one.
        Damage{"NulInsideAString",
               std::string("{\"coin\": \"a\0b\", \"gameTimes\": 3}", 31),
               {{"gameTimes", 3}},
               1},
        Damage{"InvalidUtf8InAValue", "{\"coin\": \"a\xff b\", \"gameTimes\": 3}", {{"gameTimes", 3}}, 1},
        Damage{"InvalidUtf8InAKey", "{\"co\xffin\": \"x\", \"gameTimes\": 3}", {{"gameTimes", 3}}, 1},
        Damage{"LeadingZero", R"({"gameTimes": 00, "sound": true})", {{"sound", true}}, 1},
        Damage{"NumberOverflow", R"({"gameTimes": 1E400, "sound": true})", {{"sound", true}}, 1},
        Damage{"UnclosedList",
               R"({"somethingElse": [1, 2, "sound": true, "coin": "x"})",
               {{"sound", true}, {"coin", "x"}},
               1},
        Damage{"BrokenOpeningBrace",
               "[\n \"coin\": \"x\",\n \"sound\": true\n}\n",
               {{"coin", "x"}, {"sound", true}},
               1},
        Damage{"BrokenComma",
               "{\n \"coin\": \"x\"X\n \"gameTimes\": 3,\n \"sound\": true\n}\n",
               {{"coin", "x"}, {"gameTimes", 3}, {"sound", true}},
               1},
        // "14" with its 4 turned into a ',' would read as 1.
        Damage{
            "DigitTurnedIntoAComma", "{\n \"gameTimes\": 1,4,\n \"sound\": true\n}\n", {{"sound", true}}, 2},
        Damage{"BraceInTheMiddle",
               "{\n \"coin\": \"x\"}\n \"gameTimes\": 3,\n \"sound\": true\n}\n",
               {{"coin", "x"}, {"gameTimes", 3}, {"sound", true}},
               1}),
    [](const auto& info) { return info.param.name; });

// Values of every kind, written by `writer` into `folder`; the file's text.
const std::vector<std::string> A_FEW_OF_EACH_KIND = {"coin",        "gameTimes", "highScore",
                                                     "isFirstTime", "scoreList", "sound"};
// The writer belongs to the caller and stays filled, so the tests can compare what they read with
// its values. The keys set here must match the list above: the truncation test derives the
// expected number of lines from the list's size.
std::string writeAFewOfEachKind(SettingsStore& writer, const TemporaryFolder& folder) {
    writer.open(folder.path());
    writer.setIntegerForKey("gameTimes", 1234);
    writer.setStringForKey("coin", "\x7fq~");
    writer.setBoolForKey("isFirstTime", false);
    writer.setIntegerForKey("highScore", 820);
    writer.setStringForKey("scoreList", "100_2024_06_01,820_2024_06_11");
    writer.setBoolForKey("sound", true);
    EXPECT_TRUE(writer.flush());
    return folder.read(SettingsStore::FILE_NAME);
}

// Any one byte of a file the store wrote, damaged, costs at most the entry it is in and the number before
// it: every other value reads as it was written.
TEST(SettingsStoreDamagedByte, OneDamagedByteCostsOnlyTheEntryItIsIn) {
    SettingsStore writer;
    TemporaryFolder source;
    const std::string whole = writeAFewOfEachKind(writer, source);
    const std::vector<std::string>& keys = A_FEW_OF_EACH_KIND;

    for (std::size_t at = 0; at < whole.size(); ++at) {
        // The replacements are the characters that carry JSON's structure, plus a NUL, a space, a
        // byte that is never valid in UTF-8, a letter and a digit. The digit matters because it
        // can turn one number into another that still parses.
        for (const char damage : {'\0', '"', ',', '}', '{', ':', ' ', '\xff', 'x', '7'}) {
            // Writing the same byte would leave the file undamaged and test nothing.
            if (whole[at] == damage) {
                continue;
            }
            std::string damaged = whole;
            damaged[at] = damage;
            SCOPED_TRACE("byte " + std::to_string(at) + " made " + std::to_string(damage));
            TemporaryFolder folder;
            folder.write(SettingsStore::FILE_NAME, damaged);
            LogCapture log;
            SettingsStore settings;
            settings.open(folder.path());
            // The damaged byte may sit in a text and change it: the saved data's own checks find that.
            const auto notAsWritten = std::count_if(keys.begin(), keys.end(), [&](const std::string& key) {
                const Value* value = settings.findValue(key);
                return value == nullptr || *value != *writer.findValue(key);
            });
            // Two allows for the damaged entry and a number just before it, which is given up when
            // its end is in doubt.
            EXPECT_LE(notAsWritten, 2) << damaged;
        }
    }
}

// What stands at the file's path may be no settings file at all: it is read without waiting and without
// end, moved aside whole, and the store starts empty with one line saying why.
TEST(SettingsStoreOddFile, WhatIsNotARegularFileOfASaneSizeIsMovedAsideAndTheStoreStartsEmpty) {
    struct Case {
        std::string name;
        std::function<void(const std::string& path)> make;
        std::string why;
    };
    // The lambdas put the odd thing at the settings path before the store opens it. A plain read
    // would wait for a writer on the FIFO and never reach an end on the device. The large file is
    // well-formed JSON but 12 bytes over the limit, because the text alone fills MAX_FILE_BYTES,
    // so its size is the only ground for refusing it.
    const Case cases[] = {
        {"a FIFO", [](const std::string& path) { ::mkfifo(path.c_str(), 0600); }, "is a FIFO"},
        {"a link to /dev/zero", [](const std::string& path) { fs::create_symlink("/dev/zero", path); },
         "is a device"},
        {"a folder", [](const std::string& path) { fs::create_directory(path); }, "is a folder"},
        {"too large",
         [](const std::string& path) {
             std::ofstream(path) << "{\"coin\": \"" << std::string(SettingsStore::MAX_FILE_BYTES, 'x')
                                 << "\"}";
         },
         "holds more than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryFolder folder;
        const std::string path = folder.file(SettingsStore::FILE_NAME);
        c.make(path);
        LogCapture log;
        SettingsStore settings;
        ASSERT_TRUE(settings.open(folder.path()));
        EXPECT_TRUE(settings.holdsSavedData());
        EXPECT_FALSE(settings.hasKey("coin"));
        ASSERT_EQ(log.problems().size(), 1u) << ::testing::PrintToString(log.problems());
        EXPECT_NE(log.problems()[0].find(c.why), std::string::npos) << log.problems()[0];
        const std::string aside = folder.file(std::string(SettingsStore::FILE_NAME) + ".broken-1");
        // symlink_status looks at the link itself. Following it would find /dev/zero, which exists
        // whether or not the link was moved.
        EXPECT_TRUE(fs::exists(fs::symlink_status(aside))) << "kept whole beside the new file";

        settings.setIntegerForKey("coin", 5);
        EXPECT_TRUE(settings.flush());
        // Asked without following links again: the flush must have put a new regular file at the
        // path, not written through something still standing there.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
    }
}

TEST(SettingsStoreTruncatedFile, KeepsEveryValueBeforeTheBreakButAtMostTheLastOne) {
    SettingsStore writer;
    TemporaryFolder source;
    const std::string whole = writeAFewOfEachKind(writer, source);

    // flush() writes one entry a line between the lines of the braces.
    std::vector<std::size_t> entryEnds;
    // Gathers the offset of each line break. Texts in the file cannot add any, because a line
    // break inside a JSON string is written as an escape.
    for (std::size_t end = whole.find('\n'); end != std::string::npos; end = whole.find('\n', end + 1)) {
        entryEnds.push_back(end);
    }
    // Six entries and the two brace lines make eight line breaks. The check is fatal because the
    // next line steps over the first and the last and needs both to be there.
    ASSERT_EQ(entryEnds.size(), A_FEW_OF_EACH_KIND.size() + 2) << whole;
    // What stays is one offset per entry. The new vector is built from the range before it
    // replaces the old one, so reading from entryEnds while assigning to it is fine.
    entryEnds = {entryEnds.begin() + 1, entryEnds.end() - 1};

    // Every cut before the closing brace.
    for (std::size_t length = 0; length <= whole.rfind('}'); ++length) {
        SCOPED_TRACE("cut after " + std::to_string(length) + " bytes");
        TemporaryFolder folder;
        // Length 0 gives an empty file, and the longest cut ends just before the closing brace, so
        // no cut is a complete file.
        const std::string cut = whole.substr(0, length);
        folder.write(SettingsStore::FILE_NAME, cut);
        LogCapture log;
        SettingsStore settings;
        settings.open(folder.path());

        std::size_t kept = 0;
        for (const std::string& key : A_FEW_OF_EACH_KIND) {
            if (const Value* value = settings.findValue(key)) {
                ++kept;
                EXPECT_EQ(*value, *writer.findValue(key)) << key << ": a value that was cut must not read";
            }
        }
        // An entry is whole when its line break lies at or beyond the last byte kept. With a break
        // at offset 20, a cut of 20 bytes holds bytes 0 to 19, which is the full entry without its
        // line break.
        const auto wholeEntries = static_cast<std::size_t>(std::count_if(
            entryEnds.begin(), entryEnds.end(), [length](std::size_t end) { return end <= length; }));
        // The one is added to the left side because both counts are unsigned: with no whole entry,
        // wholeEntries - 1 would wrap round to a huge number.
        EXPECT_GE(kept + 1, wholeEntries) << "at most the value just before the break is lost";
        EXPECT_EQ(folder.read(std::string(SettingsStore::FILE_NAME) + ".broken-1"), cut);
        EXPECT_FALSE(log.problems().empty());
    }
}

// Each way makes the next flush fail and returns how to undo that.
struct FlushFailure {
    std::string name;
    // The returned function undoes the failure. An empty one means that this way cannot stop
    // writes for the current user, and the test skips itself.
    std::function<std::function<void()>(const TemporaryFolder&)> provoke;
};

void PrintTo(const FlushFailure& failure, std::ostream* out) { *out << failure.name; }

class SettingsStoreFlushFailure : public ::testing::TestWithParam<FlushFailure> {};

// A failed flush may cost nothing: the old file stays byte for byte, memory keeps the new values,
// and the next flush writes the whole set without anything being set again.
TEST_P(SettingsStoreFlushFailure, KeepsValuesAndTheOldFileAndRetriesInFull) {
    TemporaryFolder folder;
    SettingsStore settings;
    ASSERT_TRUE(settings.open(folder.path()));
    settings.setIntegerForKey("coin", 100);
    settings.setStringForKey("scoreList", "1_2015_06_30");
    ASSERT_TRUE(settings.flush());
    const std::string oldFile = folder.read(SettingsStore::FILE_NAME);

    settings.setIntegerForKey("coin", 200);
    std::function<void()> repair = GetParam().provoke(folder);
    if (!repair) {
        GTEST_SKIP() << GetParam().name << " does not stop writes for this user (root)";
    }
    LogCapture log;
    // From here to the repair the checks are EXPECTs. A fatal one would return early and leave the
    // folder read-only or the size limit in force for the tests that follow.
    EXPECT_FALSE(settings.flush());

    EXPECT_EQ(log.problems().size(), 1u);
    EXPECT_EQ(folder.read(SettingsStore::FILE_NAME), oldFile);
    // Asks for a regular file, not for mere existence, because in TemporaryNameTaken the folder
    // made by the test still stands at that path.
    EXPECT_FALSE(fs::is_regular_file(eng::temporaryPathFor(settings.getFilePath())));
    EXPECT_EQ(settings.getIntegerForKey("coin", -1), 200);

    repair();
    EXPECT_TRUE(settings.flush()) << "the failed values are still due";
    // The first store still holds the folder, but the second only reads, and loading works without
    // the right to save.
    SettingsStore reopened;
    reopened.open(folder.path());
    EXPECT_EQ(reopened.getIntegerForKey("coin", -1), 200);
    // This value did not change between the two flushes. It is in the new file because a flush
    // writes the complete set, not just the changes.
    EXPECT_EQ(reopened.getStringForKey("scoreList"), "1_2015_06_30");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SettingsStoreFlushFailure,
    ::testing::Values(FlushFailure{"ReadOnlyFolder",
                                   [](const TemporaryFolder& folder) -> std::function<void()> {
                                       ::chmod(folder.path().c_str(), 0555);
                                       // Root writes through the mode bits; the other ways cover that case.
                                       if (::access(folder.path().c_str(), W_OK) == 0) {
                                           ::chmod(folder.path().c_str(), 0755);
                                           return nullptr;
                                       }
                                       // Holds a reference to the test's folder, so it must be
                                       // called while that folder lives, as the test does.
                                       return [&folder] { ::chmod(folder.path().c_str(), 0755); };
                                   }},
                      FlushFailure{"TemporaryNameTaken",
                                   [](const TemporaryFolder& folder) -> std::function<void()> {
                                       std::string temporary =
                                           eng::temporaryPathFor(folder.file(SettingsStore::FILE_NAME));
                                       fs::create_directory(temporary);
                                       return [temporary] { fs::remove(temporary); };
                                   }},
                      FlushFailure{"DiskFull",
                                   [](const TemporaryFolder&) -> std::function<void()> {
                                       // A file size limit makes writes fail part-way, as a full disk does.
                                       rlimit saved{};
                                       ::getrlimit(RLIMIT_FSIZE, &saved);
                                       // Starts from the current limits so that only the soft one
                                       // changes. Lowering the hard limit could not be undone
                                       // without privileges.
                                       rlimit tiny = saved;
                                       // Eight bytes are fewer than the saved set needs, so the
                                       // file breaks off inside the first entry. Going past the
                                       // limit raises SIGXFSZ, which ends the process by default;
                                       // once it is ignored, the write reports an error that the
                                       // store can handle.
                                       tiny.rlim_cur = 8;
                                       ::signal(SIGXFSZ, SIG_IGN);
                                       ::setrlimit(RLIMIT_FSIZE, &tiny);
                                       // The limit goes back before the signal's default action
                                       // does, so no write meets the small limit while the signal
                                       // can still end the process.
                                       return [saved] {
                                           ::setrlimit(RLIMIT_FSIZE, &saved);
                                           ::signal(SIGXFSZ, SIG_DFL);
                                       };
                                   }}),
    [](const auto& info) { return info.param.name; });

// The step the hook below refuses once, as if the system had failed it.
std::optional<eng::AtomicFileStep> refusedStep;
bool refuseOnce(eng::AtomicFileStep step, const std::string&) {
    // An empty optional is unequal to any step, so with nothing to refuse the hook lets everything
    // through.
    if (step != refusedStep) {
        return true;
    }
    // Emptied before the refusal is returned, so the retry in the same test passes this step
    // although the hook is still installed.
    refusedStep.reset();
    return false;
}

// Fails each step of an atomic write in turn. The expected content is chosen by comparing the step
// with RENAME, so this test depends on the order in which AtomicFileStep lists its values: a
// failed SYNC leaves 100 on disk, a failed SYNC_FOLDER leaves 200.
TEST(SettingsStoreStepFailure, AFailedStepLeavesOneCompleteSetAndTheNextFlushWritesAgain) {
    using Step = eng::AtomicFileStep;
    for (Step step : {Step::CREATE_TEMPORARY, Step::WRITE, Step::SYNC, Step::CLOSE, Step::RENAME,
                      Step::OPEN_FOLDER, Step::SYNC_FOLDER}) {
        SCOPED_TRACE(static_cast<int>(step));
        TemporaryFolder folder;
        SettingsStore settings;
        ASSERT_TRUE(settings.open(folder.path()));
        settings.setIntegerForKey("coin", 100);
        ASSERT_TRUE(settings.flush());
        settings.setIntegerForKey("coin", 200);

        // Set only after the first flush has succeeded, so that the refusal falls on the write of
        // 200 and there is an old file to fall back on.
        refusedStep = step;
        eng::setAtomicFileStepHook(&refuseOnce);
        LogCapture log;
        EXPECT_FALSE(settings.flush());
        EXPECT_EQ(log.problems().size(), 1u);
        EXPECT_FALSE(fs::exists(eng::temporaryPathFor(settings.getFilePath())));
        // Up to the rename the old file stands; after it the new one does, not yet synced.
        const int onDisk = step <= Step::RENAME ? 100 : 200;
        SettingsStore reopened;
        reopened.open(folder.path());
        EXPECT_EQ(reopened.getIntegerForKey("coin", -1), onDisk);

        // Nothing was set since the failure. For the steps after the rename the file already holds
        // 200, and the flush must still succeed.
        EXPECT_TRUE(settings.flush()) << "the failed flush is still due";
        eng::setAtomicFileStepHook(nullptr);
        // Opening the same store again reads the file anew: where it held 100 a moment ago it must
        // now give 200.
        reopened.open(folder.path());
        EXPECT_EQ(reopened.getIntegerForKey("coin", -1), 200);
    }
}

// Two copies of the game on one data folder would replace each other's file: the second plays on the
// values it loaded and writes nothing, not even a copy of a damaged file, and says so once.
TEST(SettingsStoreFolderLock, ASecondStoreOnTheFolderPlaysWithoutSavingAndSaysSoOnce) {
    TemporaryFolder folder;
    // The last value is cut short on purpose. The first store's open makes ".broken-1" of this
    // file, and its flush then leaves a sound file, so the one line the second store logs can only
    // be about the folder being in use.
    folder.write(SettingsStore::FILE_NAME, R"({"coin": "x", "gameTimes": 3, "sound": tru})");
    SettingsStore first;
    ASSERT_TRUE(first.open(folder.path()));
    first.setIntegerForKey("gameTimes", 4);
    ASSERT_TRUE(first.flush());
    const std::string saved = folder.read(SettingsStore::FILE_NAME);

    LogCapture log;
    SettingsStore second;
    ASSERT_TRUE(second.open(folder.path()));
    EXPECT_EQ(second.savingState(), eng::SavingState::NOT_SAVING);
    EXPECT_EQ(second.getIntegerForKey("gameTimes"), 4) << "it plays with the player's values";
    ASSERT_EQ(log.problems().size(), 1u) << ::testing::PrintToString(log.problems());
    EXPECT_NE(log.problems()[0].find("another copy of the game saves in " + folder.path() +
                                     "; this one plays without saving"),
              std::string::npos)
        << log.problems()[0];
    // The numbers 10, 11 and 12 differ from one another and from the loaded 4, so each flush has a
    // change to write and is refused because of the folder, not for want of work.
    for (int flush = 0; flush < 3; ++flush) {
        second.setIntegerForKey("gameTimes", 10 + flush);
        EXPECT_FALSE(second.flush());
    }
    EXPECT_EQ(log.problems().size(), 1u) << "said once";
    EXPECT_EQ(folder.read(SettingsStore::FILE_NAME), saved);
    // A store that may not save makes no copy either, and an empty path says so. A copy by the
    // second store would have been ".broken-2", since the first store took number 1.
    EXPECT_TRUE(second.keepLoadedCopy().empty());
    EXPECT_FALSE(fs::exists(folder.file(std::string(SettingsStore::FILE_NAME) + ".broken-2")));

    // Once the first has gone, the next start saves.
    first.purge();
    // Opening again tries for the folder once more. The refusal lasts for one open, not for the
    // life of the store object.
    ASSERT_TRUE(second.open(folder.path()));
    EXPECT_EQ(second.savingState(), eng::SavingState::SAVING);
    second.setIntegerForKey("gameTimes", 20);
    EXPECT_TRUE(second.flush());
}

// In the background a flush cannot tell at once whether it wrote: the store learns it from the writer and
// says it then, on the caller's thread, and the next flush after a failure writes again.
std::atomic<bool> refuseRenames{false};
// Unlike refuseOnce this refuses for as long as the flag is up. The flag is atomic because the
// hook runs on the store's writer thread while the test changes it from its own.
bool refuseRenaming(eng::AtomicFileStep step, const std::string&) {
    return step != eng::AtomicFileStep::RENAME || !refuseRenames;
}

// Here flush() returning true means only that the values were handed over. The outcome comes with
// waitForWrites(), so the state, the log and the observer count are checked after that call.
TEST(SettingsStoreInTheBackground, AFailedWriteIsToldAndTheNextGoodOneEndsIt) {
    TemporaryFolder folder;
    SettingsStore settings;
    settings.writeInBackground(true);
    ASSERT_TRUE(settings.open(folder.path()));
    int observed = 0;
    settings.setFlushObserver([&observed] { ++observed; });
    eng::setAtomicFileStepHook(&refuseRenaming);
    LogCapture log;

    settings.setIntegerForKey("coin", 1);
    EXPECT_TRUE(settings.flush());
    EXPECT_TRUE(settings.waitForWrites());
    EXPECT_EQ(observed, 1);

    refuseRenames = true;
    settings.setIntegerForKey("coin", 2);
    EXPECT_TRUE(settings.flush()) << "handed over";
    EXPECT_FALSE(settings.waitForWrites());
    // Lowered only once the wait has returned. Any earlier, the writer might reach its rename
    // after the change and succeed, and the failure would depend on timing.
    refuseRenames = false;
    EXPECT_EQ(settings.savingState(), eng::SavingState::FAILING);
    EXPECT_EQ(log.problems().size(), 1u) << ::testing::PrintToString(log.problems());
    EXPECT_EQ(observed, 1);

    EXPECT_TRUE(settings.flush()) << "the failed values are still due";
    EXPECT_TRUE(settings.waitForWrites());
    EXPECT_EQ(settings.savingState(), eng::SavingState::SAVING);
    EXPECT_EQ(observed, 2);
    // shown() is used because the recovery line is not expected among the problems, which hold
    // failures. It must be the last line, after the one about the failed write.
    const std::vector<std::string> lines = log.shown();
    EXPECT_NE(lines.back().find("saving works again"), std::string::npos) << lines.back();
    // Taken out while no write is under way: the wait above has finished and the next flush comes
    // later.
    eng::setAtomicFileStepHook(nullptr);

    settings.setIntegerForKey("coin", 3);
    // Neither waited for nor checked here, so the 3 found below shows that purge() does not drop a
    // write still in progress.
    settings.flush();
    settings.purge(); // waits for the last write
    SettingsStore reopened;
    reopened.open(folder.path());
    EXPECT_EQ(reopened.getIntegerForKey("coin"), 3);
}

// The store was never opened and has no file to write. The flush reports that with one line, and
// the value can still be read from memory.
TEST(SettingsStoreWithoutFolder, FlushFailsAndKeepsTheValues) {
    LogCapture log;
    SettingsStore settings;
    settings.setIntegerForKey("coin", 3);
    EXPECT_FALSE(settings.flush());
    EXPECT_EQ(log.problems().size(), 1u);
    EXPECT_EQ(settings.getIntegerForKey("coin"), 3);
}

TEST(SettingsStoreFolderSettings, ReadsNameValueLines) {
    TemporaryFolder folder;
    folder.write(SettingsStore::FOLDER_SETTINGS_NAME, "# the game's own settings\n"
                                                      "\n"
                                                      "  scrambleKey =  QwErTyUiOpAsDf \n"
                                                      "broken line\n"
                                                      "empty=\n"
                                                      "url=http://host/a=b\n"
                                                      "scrambleKey=LaterKeyLetters");
    LogCapture log;
    SettingsStore settings;
    ASSERT_TRUE(settings.open(folder.path()));
    auto problems = log.problems();
    ASSERT_EQ(problems.size(), 2u) << ::testing::PrintToString(problems);
    EXPECT_NE(problems[0].find(":4:"), std::string::npos) << problems[0];
    // A second line for a setting is no silent winner: it is named, with the line it overrides.
    EXPECT_NE(problems[1].find(":7: \"scrambleKey\" is set again (before on line 3)"), std::string::npos)
        << problems[1];

    // The later line wins for a single lookup, while the list below keeps both values in file
    // order, with the spaces around them trimmed.
    EXPECT_EQ(settings.getFolderSetting("scrambleKey"), "LaterKeyLetters");
    EXPECT_EQ(settings.getEveryFolderSetting("scrambleKey"),
              (std::vector<std::string>{"QwErTyUiOpAsDf", "LaterKeyLetters"}));
    // A name with nothing after the equals sign is present and empty, which differs from the
    // nullopt of an absent one.
    EXPECT_EQ(settings.getFolderSetting("empty"), "");
    // The split is at the first equals sign, so the one inside the value stays.
    EXPECT_EQ(settings.getFolderSetting("url"), "http://host/a=b");

    // An absent setting is normal (callers have a default): it is no problem worth a warning.
    log.clear();
    EXPECT_EQ(settings.getFolderSetting("absent"), std::nullopt);
    EXPECT_TRUE(settings.getEveryFolderSetting("absent").empty());
    EXPECT_TRUE(log.problems().empty());
}

// Opening a FIFO for reading normally blocks until something opens it for writing. Here open()
// must return, succeed without any folder settings, and leave one line that gives the reason.
TEST(SettingsStoreFolderSettings, AFifoInTheFilesPlaceGivesNoSettingsAndALine) {
    TemporaryFolder folder;
    ASSERT_EQ(::mkfifo(folder.file(SettingsStore::FOLDER_SETTINGS_NAME).c_str(), 0600), 0);
    LogCapture log;
    SettingsStore settings;
    ASSERT_TRUE(settings.open(folder.path())) << "the open must not wait for a writer";
    ASSERT_EQ(log.problems().size(), 1u);
    EXPECT_NE(log.problems()[0].find("is a FIFO"), std::string::npos) << log.problems()[0];
    EXPECT_EQ(settings.getFolderSetting("scrambleKey"), std::nullopt);
}

} // namespace
