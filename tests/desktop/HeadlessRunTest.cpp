// The built runner in headless mode, run as a user runs it: the same options give the same trace and the
// same screenshots, byte for byte, and scripted input reaches the run.

#include "engine/backends/SdlImageLoader.h"
#include "tests/desktop/RunnerProcess.h"
#include "tests/support/HudAssets.h"
#include "tests/support/RunAssets.h"
#include "tests/support/TemporaryFolder.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Runs the built runner as a separate process on small generated assets and judges it from what it
// leaves behind: exit status, log, trace, screenshots and timings. The fixture fills one folder
// with assets and a second with the input script and every output, and gives each test a fixed
// 90-frame run whose files carry a tag, so two runs can be compared side by side. Tests that need
// other options call the runner directly with the same two folders. Trace line N - 1 belongs to
// frame N, which is how the scripted frames are matched to what the run shows.
class HeadlessRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::writeRunAssets(_assets.path());
        // The HUD's too: a lost focus pauses the run with its dialog.
        testsupport::writeHudAssets(_assets.path());
        // The first line is a comment and the last is deliberately not a valid key. That bad line
        // is the fourth, and ABadInputLineIsLoggedWithItsFileAndLine expects ":4" in the log, so
        // adding or removing a line above it breaks that test. The jump and the tap are frames 20
        // and 40, which the trace test checks by number.
        _work.write("input.txt", "# jump at frame 20, tap for the double jump at 40\n"
                                 "20 key jump\n"
                                 "40 tap 480 270\n"
                                 "45 key fly\n");
    }

    // Runs the runner into the files named `tag`.*; returns its exit status.
    int run(const std::string& tag) {
        // Seed, date and time are all pinned so that nothing from the host's clock or a random
        // start can make two runs differ. The tag goes only into the names of the output files.
        std::vector<std::string> arguments = {"--headless", "--frames", "90", "--start", "run"};
        arguments.insert(arguments.end(), {"--seed", "5", "--date", "2024-03-02", "--time", "09:00:00"});
        arguments.insert(arguments.end(), {"--assets", _assets.path(), "--input", _work.file("input.txt")});
        arguments.insert(arguments.end(), {"--trace", _work.file(tag + ".jsonl")});
        // Each --at belongs to the --screenshot before it, so the pairs must stay together. Frames
        // 30 and 60 both lie within the 90 frames played; a later frame than the last would get
        // the whole command line refused.
        arguments.insert(arguments.end(), {"--screenshot", _work.file(tag + "-30.png"), "--at", "30"});
        arguments.insert(arguments.end(), {"--screenshot", _work.file(tag + "-60.png"), "--at", "60"});
        return testsupport::runRunner(arguments, _work.file(tag + ".log"));
    }

    // The lines of the trace file named `tag`.jsonl. A newline at the end of the file adds no
    // empty entry, so the size of the result is the number of frames written.
    std::vector<std::string> traceLines(const std::string& tag) {
        std::istringstream text(_work.read(tag + ".jsonl"));
        std::vector<std::string> lines;
        for (std::string line; std::getline(text, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    testsupport::TemporaryFolder _assets;
    // Kept apart from the assets: the refusal test passes this folder as one without the game's
    // files, which holds only while no assets are written here.
    testsupport::TemporaryFolder _work;
};

TEST_F(HeadlessRunTest, TheSameOptionsGiveTheSameTraceAndScreenshots) {
    ASSERT_EQ(run("first"), 0) << _work.read("first.log");
    ASSERT_EQ(run("second"), 0) << _work.read("second.log");

    EXPECT_EQ(_work.read("first.jsonl"), _work.read("second.jsonl"));
    for (const char* frame : {"-30.png", "-60.png"}) {
        SCOPED_TRACE(frame);
        const std::string picture = _work.read(std::string("first") + frame);
        // Two empty reads would compare equal, so the picture must be shown to have bytes before
        // the comparison means anything.
        EXPECT_FALSE(picture.empty());
        EXPECT_EQ(picture, _work.read(std::string("second") + frame));
    }
    // Guards the test itself: a runner that drew the same picture at every frame would pass the
    // comparisons above.
    EXPECT_NE(_work.read("first-30.png"), _work.read("first-60.png")) << "the world scrolled between them";
}

TEST_F(HeadlessRunTest, TheTraceHasOneLineAFrameAndShowsTheScriptedJumps) {
    ASSERT_EQ(run("run"), 0) << _work.read("run.log");
    const std::vector<std::string> lines = traceLines("run");
    ASSERT_EQ(lines.size(), 90u);
    // Searching backwards from position 0 can match only at the start, so this is a "starts with"
    // check. It also pins the key order: frame first, then scene.
    EXPECT_EQ(lines[0].rfind(R"({"frame":1,"scene":"run",)", 0), 0u) << lines[0];

    // The number after the first "state" key in the line of `frame`, counted from 1, or -1 when
    // the key is absent. The 8 skips the characters of "state": with its quotes and colon. The
    // first match has to be the hero's, so a "state" key written earlier in the line would be read
    // instead.
    const auto heroState = [&](std::size_t frame) {
        const std::string& line = lines.at(frame - 1);
        const std::size_t at = line.find(R"("state":)");
        return at == std::string::npos ? -1 : std::atoi(line.c_str() + at + 8);
    };
    // A scripted input acts before its frame is traced: frame 19 still shows state 0, and frame
    // 20, the one the key is scripted for, already shows 2.
    EXPECT_EQ(heroState(19), 0);
    EXPECT_EQ(heroState(20), 2) << "the pad key makes her jump";
    EXPECT_EQ(heroState(40), 3) << "the tap makes her jump again in the air";
}

TEST_F(HeadlessRunTest, TimingsNoteThePhasesAndEveryDrawnFrameOnTheSteadyClock) {
    const int status = testsupport::runRunner({"--headless", "--frames", "3", "--start", "run", "--assets",
                                               _assets.path(), "--screenshot", _work.file("shot.png"), "--at",
                                               "2", "--timings", _work.file("timings.txt")},
                                              _work.file("timings.log"));
    ASSERT_EQ(status, 0) << _work.read("timings.log");
    std::istringstream text(_work.read("timings.txt"));
    std::vector<std::string> names;
    long long previous = 0;
    for (std::string line; std::getline(text, line);) {
        // The name itself may hold a space, so the line is split at the last one: "drawn 2 1500"
        // gives the name "drawn 2" and the number 1500.
        const std::size_t space = line.rfind(' ');
        ASSERT_NE(space, std::string::npos) << line;
        const long long nanoseconds = std::stoll(line.substr(space + 1));
        // Equal times are allowed, since two notes may fall on the same clock reading; only a step
        // backwards fails.
        EXPECT_GE(nanoseconds, previous) << line;
        previous = nanoseconds;
        names.push_back(line.substr(0, space));
    }
    // The list is exact, so the screenshot taken at frame 2 must add no entry and no frame may be
    // noted twice.
    EXPECT_EQ(names, (std::vector<std::string>{"runner", "started", "drawn 1", "drawn 2", "drawn 3"}));
}

TEST_F(HeadlessRunTest, ABadInputLineIsLoggedWithItsFileAndLine) {
    // A line the script reader cannot use is reported but does not fail the run, hence status 0
    // here.
    ASSERT_EQ(run("run"), 0);
    const std::string log = _work.read("run.log");
    EXPECT_NE(log.find(_work.file("input.txt") + ":4"), std::string::npos) << log;
}

// A command line the runner cannot carry out is refused before anything plays: one line naming the option
// and why (a bad option adds a line pointing to --help, not the whole of it), exit status 2, and nothing
// written.
TEST_F(HeadlessRunTest, ACommandLineThatCannotBeCarriedOutFailsBeforeAnythingPlays) {
    // An ordinary empty file, for the cases that give a file where a folder is expected.
    _work.write("not-a-folder", "");
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        const char* option; // named by the line
    };
    // Some cases clash with the options the loop below puts in front of them: "a second frame
    // count" repeats its --frames 5, and "one file for the trace and the events" names its trace
    // file. In a clash the later option is the one the message must name. The last case spells the
    // script's path with "/./", so comparing the paths as plain text would miss that both are one
    // file.
    const Case cases[] = {
        {"assets that are not there", {"--assets", _work.file("no-assets")}, "--assets"},
        {"assets that are a file", {"--assets", _work.file("not-a-folder")}, "--assets"},
        {"a folder without the game's files", {"--assets", _work.path()}, "--assets"},
        {"a folder for a script", {"--input", _work.path()}, "--input"},
        {"a script that is not there", {"--input", _work.file("missing.txt")}, "--input"},
        {"a screenshot after the last frame",
         {"--screenshot", _work.file("s.png"), "--at", "50"},
         "--screenshot"},
        {"a screenshot that takes no bytes", {"--screenshot", "/proc/version", "--at", "1"}, "--screenshot"},
        {"a screenshot in a missing folder",
         {"--screenshot", _work.file("no/s.png"), "--at", "1"},
         "--screenshot"},
        {"an input record that takes no bytes", {"--record-input", "/proc/version"}, "--record-input"},
        {"an event log in a missing folder", {"--events", _work.file("no/e.jsonl")}, "--events"},
        {"a data folder that is a file", {"--data-dir", _work.file("not-a-folder")}, "--data-dir"},
        {"a day February lacks", {"--date", "2024-02-30"}, "--date"},
        {"a negative hour", {"--time", "-1:00:00"}, "--time"},
        {"package type 0", {"--package-type=0"}, "--package-type"},
        {"agreement 2", {"--show-agreement=2"}, "--show-agreement"},
        {"open day -1", {"--open-day=-1"}, "--open-day"},
        {"open day not a number", {"--open-day=abc"}, "--open-day"},
        {"a bad attached value", {"--seed=abc"}, "--seed"},
        {"a second frame count", {"--frames", "9"}, "--frames"},
        {"a second script",
         {"--input", _work.file("input.txt"), "--input", _work.file("input.txt")},
         "--input"},
        {"one file for the trace and the events", {"--events", _work.file("refused.jsonl")}, "--events"},
        {"one file for a screenshot and the timings",
         {"--screenshot", _work.file("s.png"), "--at", "1", "--timings", _work.file("s.png")},
         "--timings"},
        {"an input record over its own script",
         {"--input", _work.file("input.txt"), "--record-input", _work.path() + "/./input.txt"},
         "--record-input"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> arguments = {
            "--headless", "--frames", "5", "--start", "run", "--trace", _work.file("refused.jsonl")};
        // Cases about --assets bring their own, and a second one would be refused as a repeat
        // rather than for the reason under test. The std::string makes this a comparison of text,
        // not of pointers.
        if (c.option != std::string("--assets")) {
            arguments.insert(arguments.end(), {"--assets", _assets.path()});
        }
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const int status = testsupport::runRunner(arguments, _work.file("refused.log"));
        // The status is in the form wait() gives, so the exit code has to be extracted, and that
        // is meaningful only if the process exited by itself and was not ended by a signal.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 2);
        const std::string log = _work.read("refused.log");
        // Without a newline in the log, find gives npos and the whole log is taken as the first
        // line.
        const std::string first = log.substr(0, log.find('\n'));
        EXPECT_NE(first.find(c.option), std::string::npos) << log;
        EXPECT_LE(std::count(log.begin(), log.end(), '\n'), 2) << log;
        EXPECT_EQ(_work.read("refused.jsonl"), "") << "nothing played";
    }
}

// The host's exit ends the run early: a screenshot asked for a later frame is missing, and the run says
// so and fails.
TEST_F(HeadlessRunTest, ARunThatEndsBeforeItsScreenshotFails) {
    // Leaves at frame 3, well before the screenshot at frame 10, though the 20 frames asked for
    // make that a valid request at the start.
    _work.write("leave.txt", "3 key back\n");
    const int status = testsupport::runRunner({"--headless", "--frames", "20", "--assets", _assets.path(),
                                               "--input", _work.file("leave.txt"), "--screenshot",
                                               _work.file("late.png"), "--at", "10"},
                                              _work.file("leave.log"));
    ASSERT_TRUE(WIFEXITED(status));
    // Status 1 marks a run that started and failed; a command line refused beforehand gives 2.
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_NE(_work.read("leave.log").find("late.png --at 10 was not taken"), std::string::npos)
        << _work.read("leave.log");
}

// A script changes the headless surface as a window system changes a window: a resize shows the same
// run scaled to fit the new surface (here with bars above and below), a lost focus pauses it, P resumes it.
TEST_F(HeadlessRunTest, AScriptResizesTheSurfaceTakesTheFocusAwayAndPressesP) {
    // The order matters: the screenshot at frame 20 falls after the resize and before the lost
    // focus, so it shows the run at the new size without the pause dialog.
    _work.write("window.txt", "10 window resize 1024 768\n30 window focus-lost\n40 key pause\n");
    const int status = testsupport::runRunner(
        {"--headless", "--frames", "45", "--start", "run", "--size", "1280x720", "--assets", _assets.path(),
         "--input", _work.file("window.txt"), "--trace", _work.file("window.jsonl"), "--screenshot",
         _work.file("resized.png"), "--at", "20"},
        _work.file("window.log"));
    ASSERT_EQ(status, 0) << _work.read("window.log");
    const std::optional<eng::Image> shot = eng::SdlImageLoader().decode(_work.read("resized.png"));
    ASSERT_TRUE(shot);
    // The picture has the size of the resized surface, not the 1280 x 720 the run was started
    // with.
    ASSERT_EQ(std::pair(shot->width, shot->height), std::pair(1024, 768));
    const auto pixel = [&](int x, int y) {
        // Four bytes a pixel, rows one after another: (512, 40) starts at byte (40 * 1024 + 512) *
        // 4 = 165888. Alpha is left out of the result.
        const std::size_t at = (static_cast<std::size_t>(y) * shot->width + x) * 4;
        return std::array{shot->rgba[at], shot->rgba[at + 1], shot->rgba[at + 2]};
    };
    // 960 x 540 units at 1024 / 960 pixels a unit: 576 rows, 96 rows of bar above and below.
    EXPECT_EQ(pixel(512, 40), (std::array<std::uint8_t, 3>{0, 0, 0})) << "the bar above";
    // The run's picture covers rows 96 to 671, so row 730 lies in the lower bar.
    EXPECT_EQ(pixel(512, 730), (std::array<std::uint8_t, 3>{0, 0, 0})) << "the bar below";
    EXPECT_NE(pixel(512, 384), (std::array<std::uint8_t, 3>{0, 0, 0})) << "the run in the middle";

    const std::vector<nlohmann::json> trace = testsupport::readTrace(_work.file("window.jsonl"));
    ASSERT_EQ(trace.size(), 45u);
    // Indexes are one less than the frame: 28 is frame 29, the last before the focus goes, 29 is
    // frame 30, where the dialog is already up, and 39 is frame 40, where P has closed it.
    EXPECT_EQ(trace.at(28)["dialog"], "");
    EXPECT_EQ(trace.at(29)["dialog"], "pause");
    EXPECT_EQ(trace.at(39)["dialog"], "");
}

} // namespace
