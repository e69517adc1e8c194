// Golden runs: the built runner replays recorded headless runs of the shared scenario (its default seed
// unless a run names its own, its day and baked assets) on their input scripts, and every key of every frame
// must be what was recorded. A changed number anywhere in the run fails with the first frame and key that
// differ and both values.
//
// A run is golden/<name>.input (its script) and golden/<name>.jsonl (its trace, kept as GoldenTrace.h
// says). scripts/record-golden re-records them; a re-recording is a change of the game's numbers and its
// commit says which rule changed and why.

#include "tests/desktop/GoldenTrace.h"
#include "tests/desktop/RunnerProcess.h"
#include "tests/support/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct GoldenRun {
    const char* name;
    int frames;
    // Played with --invulnerable: a run that nothing on the field may end, only its die keys.
    bool invulnerable = false;
    // The first scene: "run" opens straight into a run, "cover" starts as a player's first launch does.
    const char* start = "run";
    // The random sequence, when it is not the shared scenario's.
    const char* seed = nullptr;
};

void PrintTo(const GoldenRun& run, std::ostream* out) { *out << run.name; }

// One line a run.
const GoldenRun GOLDEN_RUNS[] = {
    {"plainRun", 1200},            // no input at all: the first contact kills her
    {"jumpsAndDeath", 1000, true}, // jumps, the pause, two deaths, a revive, giving up, playing again
    {"combat", 1500},              // kills from the air, a deer ride, its grace period, a death by contact
    // A first launch: the cover's start button, the intro watched to its end, the fade and the run.
    {"introWatched", 3000, true, "cover"},
    // The same launch with the intro skipped early, before its music would start.
    {"introSkipped", 400, true, "cover"},
    // From the cover through the shop's call books: the cabrite boss and the dragon beaten, the stage
    // changes, and the change of scenery after the dragon (frames 7025 to 7265) with a pause in it.
    {"bossStages", 7400, true, "cover"},
    // A beetle ride that ends (speed 10 to 6) in the frame after a ground tile crossed the left edge; the
    // ground wraps on and spans the screen to the end.
    {"rideEndsAtAWrap", 1700, true, "run", "8"},
};

std::string goldenFile(const GoldenRun& run, const char* extension) {
    return std::string(TAVOLINE_GOLDEN_DIR) + "/" + run.name + extension;
}

// The runner's options for the run, on the shared scenario's defaults.
std::vector<std::string> runnerArguments(const GoldenRun& run) {
    const std::string frames = std::to_string(run.frames);
    std::vector<std::string> arguments = {
        "--headless", "--start", run.start, "--frames", frames, "--input", goldenFile(run, ".input")};
    if (run.invulnerable) {
        arguments.emplace_back("--invulnerable");
    }
    if (run.seed != nullptr) {
        arguments.insert(arguments.end(), {"--seed", run.seed});
    }
    return arguments;
}

// How to watch the run: the same options.
std::string watchCommand(const GoldenRun& run) {
    std::string command = "tavoline";
    for (const std::string& argument : runnerArguments(run)) {
        command += " " + argument;
    }
    return command;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class GoldenRunTest : public ::testing::TestWithParam<GoldenRun> {
protected:
    testsupport::TemporaryFolder _work;
};

TEST_P(GoldenRunTest, ReplaysAsRecorded) {
    const GoldenRun& run = GetParam();
    const std::string traceFile = _work.file("trace.jsonl");
    std::vector<std::string> arguments = runnerArguments(run);
    arguments.insert(arguments.end(), {"--trace", traceFile});
    ASSERT_EQ(testsupport::runRunner(arguments, _work.file("log.txt")), 0) << _work.read("log.txt");
    std::string error;
    const auto replayed = testsupport::parseTrace(_work.read("trace.jsonl"), error);
    ASSERT_TRUE(replayed) << traceFile << ": " << error;
    ASSERT_EQ(replayed->size(), static_cast<std::size_t>(run.frames));

    const std::string kept = goldenFile(run, ".jsonl");
    if (std::getenv("TAVOLINE_RECORD_GOLDEN") != nullptr) {
        std::ofstream(kept, std::ios::binary | std::ios::trunc) << testsupport::keepTrace(*replayed);
        GTEST_SKIP() << "recorded " << kept;
    }
    ASSERT_TRUE(std::filesystem::exists(kept)) << "no recording yet: scripts/record-golden " << run.name;
    const auto recorded = testsupport::expandTrace(readFile(kept), error);
    ASSERT_TRUE(recorded) << kept << ": " << error;
    const std::string difference = testsupport::firstDifference(*recorded, *replayed);
    EXPECT_TRUE(difference.empty()) << difference << "\nwatch it with: " << watchCommand(run)
                                    << "\nre-record it, if the change is meant: scripts/record-golden "
                                    << run.name;
}

INSTANTIATE_TEST_SUITE_P(Golden, GoldenRunTest, ::testing::ValuesIn(GOLDEN_RUNS),
                         [](const ::testing::TestParamInfo<GoldenRun>& info) { return info.param.name; });

} // namespace
