// The built runner in a real window on a virtual X display: scripted clicks and key presses go through the
// window's own event handling, and what the window drew can be captured. Skipped where no virtual display
// can be had.

#include "engine/backends/SdlImageLoader.h"
#include "tests/desktop/RunnerProcess.h"
#include "tests/support/TemporaryFolder.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <set>

namespace {

// The virtual display's wrapper, with the video driver the test presets switch off put back. The X11 and
// D-Bus client libraries SDL loads for a window keep allocations to the end of the process, out of reach
// of a precise suppression, so a sanitized runner checks memory errors here but not leaks; the headless
// tests check the game's own leaks.
constexpr const char* LAUNCHER = "xvfb-run -a -s '-screen 0 1280x720x24' env SDL_VIDEODRIVER=x11"
                                 " ASAN_OPTIONS=detect_leaks=0:abort_on_error=1";

bool virtualDisplayWorks() {
    return std::system("command -v xvfb-run > /dev/null 2>&1") == 0 &&
           std::system("xvfb-run -a true > /dev/null 2>&1") == 0;
}

TEST(WindowRunTest, AClickAndSpaceEachMakeTheHeroineJumpAndTheCaptureShowsTheRun) {
    if (!virtualDisplayWorks()) {
        GTEST_SKIP() << "xvfb-run is not installed or cannot start a virtual display";
    }
    constexpr int CLICK = 20, SPACE = 150, SHOT = 160, FRAMES = 165;
    testsupport::TemporaryFolder work;
    work.write("input.txt", std::to_string(CLICK) + " tap 640 300\n" + std::to_string(SPACE) + " key jump\n");
    const int status = testsupport::runRunner({"--start",      "run",
                                               "--frames",     std::to_string(FRAMES),
                                               "--seed",       "3",
                                               "--date",       "2024-03-02",
                                               "--assets",     TAVOLINE_BAKED_ASSETS_DIR,
                                               "--data-dir",   work.path(),
                                               "--input",      work.file("input.txt"),
                                               "--trace",      work.file("trace.jsonl"),
                                               "--screenshot", work.file("shot.png"),
                                               "--at",         std::to_string(SHOT)},
                                              work.file("log.txt"), LAUNCHER);
    if (status != 0 && work.read("log.txt").find("cannot open the window") != std::string::npos) {
        GTEST_SKIP() << "no window on the virtual display: " << work.read("log.txt");
    }
    ASSERT_EQ(status, 0) << work.read("log.txt");

    const std::vector<nlohmann::json> trace = testsupport::readTrace(work.file("trace.jsonl"));
    ASSERT_EQ(trace.size(), static_cast<std::size_t>(FRAMES)) << "--frames ends a window run too";
    const auto heroState = [&](int frame) { return trace.at(frame - 1)["hero"]["state"].get<int>(); };
    EXPECT_EQ(trace.front()["scene"], "run");
    EXPECT_EQ(heroState(CLICK - 1), 0);
    EXPECT_EQ(heroState(CLICK), 2) << "the click makes her jump";
    EXPECT_EQ(heroState(SPACE - 1), 0) << "she has landed";
    EXPECT_EQ(heroState(SPACE), 2) << "Space makes her jump";

    const std::optional<eng::Image> shot = eng::SdlImageLoader().decode(work.read("shot.png"));
    ASSERT_TRUE(shot) << "no capture";
    EXPECT_EQ(shot->height, 720);
    std::set<std::uint32_t> colours;
    for (std::size_t at = 0; at + 3 < shot->rgba.size(); at += 4 * 97) {
        colours.insert(static_cast<std::uint32_t>(shot->rgba[at]) << 16 | shot->rgba[at + 1] << 8 |
                       shot->rgba[at + 2]);
    }
    EXPECT_GT(colours.size(), 50u) << "the capture shows the run, not an empty frame";
}

} // namespace
