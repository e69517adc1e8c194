// The built runner playing replays as a player runs it: `--replay FILE` headless writes what the
// recorded run wrote and fails when the run does not end as its replay says; a file that cannot play
// fails with one line saying why.

#include "data/ReplayFile.h"
#include "engine/core/FileUtils.h"
#include "tests/desktop/RunnerProcess.h"
#include "tests/support/MadeReplays.h"
#include "tests/support/TemporaryFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

class ReplayRunTest : public ::testing::Test {
protected:
    // Runs the runner headless on the baked assets with `arguments`; returns its exit status.
    int runHeadless(std::vector<std::string> arguments, const std::string& log = "log.txt") {
        arguments.insert(arguments.begin(), {"--headless", "--assets", TAVOLINE_BAKED_ASSETS_DIR});
        return testsupport::runRunner(arguments, _work.file(log));
    }

    // The one replay the data folder's rank list keeps.
    static std::string onlyReplayIn(const std::string& dataFolder) {
        std::vector<std::string> found;
        for (const auto& file : std::filesystem::directory_iterator(dataFolder + "/" + ReplayShelf::FOLDER)) {
            found.push_back(file.path().string());
        }
        EXPECT_EQ(found.size(), 1u);
        return found.empty() ? "" : found.front();
    }

    static std::uint64_t framesOf(const std::string& replayFile) {
        std::ifstream in(replayFile, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const ReplayReading reading = ReplayFile::decode(bytes);
        return reading.replay ? reading.replay->frames : 0;
    }

    testsupport::TemporaryFolder _work;
};

// The bot plays a run from the cover to its result; its replay, played headless, writes the run's own
// lines of the bot's trace byte for byte, and passes its check.
TEST_F(ReplayRunTest, TheBotsRunReplaysToItsOwnTrace) {
    const std::string data = _work.file("data");
    ASSERT_EQ(runHeadless({"--autoplay", "--skill", "good", "--seed", "4", "--buy", "books=1", "--data-dir",
                           data, "--trace", _work.file("played.jsonl")},
                          "played.log"),
              0)
        << _work.read("played.log");
    const std::string replay = onlyReplayIn(data);
    const std::uint64_t frames = framesOf(replay);
    ASSERT_GT(frames, 0u);
    ASSERT_EQ(runHeadless({"--replay", replay, "--trace", _work.file("replayed.jsonl")}, "replayed.log"), 0)
        << _work.read("replayed.log");
    const std::vector<std::string> replayed = testsupport::readLines(_work.file("replayed.jsonl"));
    EXPECT_EQ(replayed.size(), frames);
    EXPECT_EQ(replayed, testsupport::runLinesOf(testsupport::readLines(_work.file("played.jsonl")), frames));
}

TEST_F(ReplayRunTest, AReplayThatCannotPlaySaysWhyAndFails) {
    eng::FileUtils::setAssetsRoot(TAVOLINE_BAKED_ASSETS_DIR);
    Replay anotherBuild = testsupport::madeReplay(10, 60);
    anotherBuild.identity = "0000000000000000";
    anotherBuild.build = "0.0.9+0123456789ab";
    _work.write("another.replay", ReplayFile::encode(anotherBuild));
    _work.write("cut.replay", ReplayFile::encode(testsupport::madeReplay(10, 60)).substr(0, 30));
    struct Case {
        const char* file;
        const char* line;
    };
    const Case cases[] = {
        {"missing.replay", "missing.replay: cannot be read: there is no such file"},
        {".", ": is not a file that can be read"},
        {"another.replay", "another.replay: recorded by another build (0.0.9+0123456789ab, run identity"},
        {"cut.replay", "cut.replay: truncated at 30 of "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(WEXITSTATUS(runHeadless({"--replay", _work.file(c.file)})), 1);
        EXPECT_NE(_work.read("log.txt").find(c.line), std::string::npos) << _work.read("log.txt");
    }
}

} // namespace
