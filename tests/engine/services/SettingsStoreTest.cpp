#include "engine/services/SettingsStore.h"

#include "engine/services/AtomicFile.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

#include <climits>
#include <csignal>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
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
    if (const bool* flag = std::get_if<bool>(&like)) {
        return settings.getBoolForKey(key, !*flag);
    }
    if (std::holds_alternative<int>(like)) {
        return settings.getIntegerForKey(key, 12345);
    }
    return settings.getStringForKey(key, "(default)");
}

class SettingsStoreTest : public ::testing::Test {
protected:
    TemporaryFolder folder;
    LogCapture log;
    SettingsStore settings;

    void SetUp() override { ASSERT_TRUE(settings.open(folder.path())); }
};

TEST_F(SettingsStoreTest, EveryTypeSurvivesFlushAndReopen) {
    struct Case {
        std::string key;
        Value value;
    };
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

    SettingsStore reopened;
    ASSERT_TRUE(reopened.open(folder.path()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(fetch(reopened, c.key, c.value), c.value);
    }
    EXPECT_TRUE(log.problems().empty());
}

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
    fs::create_directory(temporary);
    EXPECT_FALSE(settings.flush());
    EXPECT_EQ(heard, 1) << "a failed flush stored nothing";
    fs::remove(temporary);
    EXPECT_TRUE(settings.flush());
    EXPECT_EQ(heard, 2);
}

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
        log.clear();
        EXPECT_TRUE(c.givesDefault());
        auto problems = log.problems();
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find(c.asked.substr(0, c.asked.find(' '))), std::string::npos) << problems[0];
    }
}

TEST(SettingsStoreGarbledFile, IsMovedAsideAndTheStoreStartsEmpty) {
    struct Case {
        std::string name;
        std::string content;
    };
    const std::vector<Case> cases = {
        {"torn", "{\"coin\": 900000, \"sco"},
        {"empty", ""},
        {"not an object", "[1, 2, 3]"},
        {"fraction", "{\"coin\": 1.5}"},
        {"null", "{\"coin\": null}"},
        {"beyond int", "{\"coin\": 9999999999}"},
        {"nested", "{\"coin\": {\"value\": 1}}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryFolder folder;
        LogCapture log;
        folder.write(SettingsStore::FILE_NAME, c.content);
        // An earlier broken file must survive: the new one goes beside it.
        const std::string earlier = std::string(SettingsStore::FILE_NAME) + ".broken-1";
        folder.write(earlier, "earlier");

        SettingsStore settings;
        ASSERT_TRUE(settings.open(folder.path()));

        EXPECT_EQ(settings.getIntegerForKey("coin", -1), -1);
        const std::string aside = std::string(SettingsStore::FILE_NAME) + ".broken-2";
        EXPECT_EQ(folder.read(aside), c.content);
        EXPECT_EQ(folder.read(earlier), "earlier");
        EXPECT_FALSE(fs::exists(folder.file(SettingsStore::FILE_NAME)));
        auto problems = log.problems();
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find(folder.file(SettingsStore::FILE_NAME)), std::string::npos) << problems[0];
        EXPECT_NE(problems[0].find(folder.file(aside)), std::string::npos) << problems[0];

        settings.setIntegerForKey("coin", 5);
        EXPECT_TRUE(settings.flush());
        SettingsStore reopened;
        reopened.open(folder.path());
        EXPECT_EQ(reopened.getIntegerForKey("coin", -1), 5);
    }
}

// Each way makes the next flush fail and returns how to undo that.
struct FlushFailure {
    std::string name;
    std::function<std::function<void()>(const TemporaryFolder&)> provoke;
};

void PrintTo(const FlushFailure& failure, std::ostream* out) { *out << failure.name; }

class SettingsStoreFlushFailure : public ::testing::TestWithParam<FlushFailure> {};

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
    EXPECT_FALSE(settings.flush());

    EXPECT_EQ(log.problems().size(), 1u);
    EXPECT_EQ(folder.read(SettingsStore::FILE_NAME), oldFile);
    EXPECT_FALSE(fs::is_regular_file(eng::temporaryPathFor(settings.getFilePath())));
    EXPECT_EQ(settings.getIntegerForKey("coin", -1), 200);

    repair();
    EXPECT_TRUE(settings.flush()) << "the failed values are still due";
    SettingsStore reopened;
    reopened.open(folder.path());
    EXPECT_EQ(reopened.getIntegerForKey("coin", -1), 200);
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
                                       rlimit tiny = saved;
                                       tiny.rlim_cur = 8;
                                       ::signal(SIGXFSZ, SIG_IGN);
                                       ::setrlimit(RLIMIT_FSIZE, &tiny);
                                       return [saved] {
                                           ::setrlimit(RLIMIT_FSIZE, &saved);
                                           ::signal(SIGXFSZ, SIG_DFL);
                                       };
                                   }}),
    [](const auto& info) { return info.param.name; });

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
                                                      "url=http://host/a=b\n");
    LogCapture log;
    SettingsStore settings;
    ASSERT_TRUE(settings.open(folder.path()));
    auto problems = log.problems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find(":4:"), std::string::npos) << problems[0];

    EXPECT_EQ(settings.getFolderSetting("scrambleKey"), "QwErTyUiOpAsDf");
    EXPECT_EQ(settings.getFolderSetting("empty"), "");
    EXPECT_EQ(settings.getFolderSetting("url"), "http://host/a=b");

    // An absent setting is normal (callers have a default): it is no problem worth a warning.
    log.clear();
    EXPECT_EQ(settings.getFolderSetting("absent"), std::nullopt);
    EXPECT_TRUE(log.problems().empty());
}

} // namespace
