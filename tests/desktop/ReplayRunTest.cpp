// The built runner playing replays as a player runs it: `--replay FILE` headless writes what the
// recorded run wrote and fails when the run does not end as its replay says; a file that cannot play
// fails with one line saying why.

#include "data/ReplayFile.h"
#include "engine/core/FileUtils.h"
#include "tests/desktop/RunnerProcess.h"
#include "tests/support/MadeReplays.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>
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

    testsupport::TemporaryFolder _work;
};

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
