// The built runner in a real window on a virtual X display, without a window manager unless a case starts
// one: scripted clicks, key presses and changes of the window go through the window's own event handling,
// and what the window drew can be captured. Skipped where no virtual display (or window manager) can be had.

#include "data/EncrytionUtil.h"
#include "data/SpriteData.h"
#include "desktop/WindowPlacement.h"
#include "engine/backends/SdlImageLoader.h"
#include "engine/services/SettingsStore.h"
#include "tests/desktop/RunnerProcess.h"
#include "tests/support/SavedValues.h"
#include "tests/support/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

// The virtual display's wrapper, with the video driver the test presets switch off put back. The X11 and
// D-Bus client libraries SDL loads for a window keep allocations to the end of the process, out of reach
// of a precise suppression, so a sanitized runner checks memory errors here but not leaks; the headless
// tests check the game's own leaks.
constexpr const char* LAUNCHER = "xvfb-run -a -s '-screen 0 1280x720x24' env SDL_VIDEODRIVER=x11"
                                 " ASAN_OPTIONS=detect_leaks=0:abort_on_error=1";
// A display larger than the window, so full screen changes its size and a window may grow.
constexpr const char* LARGE_DISPLAY_LAUNCHER =
    "xvfb-run -a -s '-screen 0 1920x1080x24' env SDL_VIDEODRIVER=x11"
    " ASAN_OPTIONS=detect_leaks=0:abort_on_error=1";

bool virtualDisplayWorks() {
    return std::system("command -v xvfb-run > /dev/null 2>&1") == 0 &&
           std::system("xvfb-run -a true > /dev/null 2>&1") == 0;
}

// What a capture's PNG says its size is.
std::pair<int, int> sizeOf(const std::string& png) {
    const std::optional<eng::Image> shot = eng::SdlImageLoader().decode(png);
    return shot ? std::pair{shot->width, shot->height} : std::pair{0, 0};
}

// A window run of the game straight into a run that nothing can hurt; false, with the log, when the run
// failed. A virtual display on which no window opens skips the test.
struct WindowRun {
    testsupport::TemporaryFolder& work;
    std::vector<std::string> arguments;
    const char* launcher = LAUNCHER;
};

int runInWindow(const WindowRun& run) {
    std::vector<std::string> arguments = {
        "--start",    "run",          "--invulnerable", "--assets", TAVOLINE_BAKED_ASSETS_DIR,
        "--data-dir", run.work.path()};
    arguments.insert(arguments.end(), run.arguments.begin(), run.arguments.end());
    return testsupport::runRunner(arguments, run.work.file("log.txt"), run.launcher);
}

bool noWindowOpened(const testsupport::TemporaryFolder& work) {
    return work.read("log.txt").find("cannot open the window") != std::string::npos;
}

// An X display number no server on this machine answers.
std::string deadDisplay() {
    for (int number = 5000;; ++number) {
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
        if (!std::filesystem::exists(socket) &&
            !std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock")) {
            return ":" + std::to_string(number);
        }
    }
}

// Without a window to show, the run leaves at once and says which display it could not use, or that none
// is named, and that --headless plays without one.
TEST(WindowRunTest, AWindowWithoutADisplaySaysWhichDisplayFailed) {
    // No driver asked for and no Wayland display; SDL's D-Bus client keeps an allocation, as LAUNCHER says.
    constexpr const char* NO_DRIVER = "env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY";
    constexpr const char* NO_LEAK_CHECK = " ASAN_OPTIONS=detect_leaks=0:abort_on_error=1";
    const std::string dead = deadDisplay();
    struct Case {
        const char* name;
        std::string launcher;
        std::string said;
    };
    const Case cases[] = {
        {"none named", std::string(NO_DRIVER) + " -u DISPLAY" + NO_LEAK_CHECK,
         "neither DISPLAY nor WAYLAND_DISPLAY"},
        {"a display no server answers", std::string(NO_DRIVER) + " DISPLAY=" + dead + NO_LEAK_CHECK,
         "cannot open the display named by DISPLAY=" + dead},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TemporaryFolder work;
        const int status = runInWindow({work, {"--frames", "5"}, c.launcher.c_str()});
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1);
        const std::string log = work.read("log.txt");
        EXPECT_NE(log.find(c.said), std::string::npos) << log;
        EXPECT_NE(log.find("--headless"), std::string::npos) << log;
    }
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

// A script that minimises the window reaches its own restore: the game stops (paused behind its dialog)
// while the script's frames go on, and plays again once restored and resumed. Before, the loop waited for
// a window system's restore that a scripted minimise never sends, and the run never ended.
TEST(WindowRunTest, AScriptedMinimiseReachesTheScriptsRestore) {
    if (!virtualDisplayWorks()) {
        GTEST_SKIP() << "xvfb-run is not installed or cannot start a virtual display";
    }
    constexpr int MINIMISE = 60, RESTORE = 100, RESUME = 110, FRAMES = 150;
    testsupport::TemporaryFolder work;
    work.write("input.txt", std::to_string(MINIMISE) + " window minimise\n" + std::to_string(RESTORE) +
                                " window restore\n" + std::to_string(RESUME) + " key pause\n");
    // A hang fails the case instead of the suite.
    const std::string launcher = std::string("timeout -k 5 120 ") + LAUNCHER;
    const int status = runInWindow({work,
                                    {"--frames", std::to_string(FRAMES), "--input", work.file("input.txt"),
                                     "--trace", work.file("trace.jsonl")},
                                    launcher.c_str()});
    if (status != 0 && noWindowOpened(work)) {
        GTEST_SKIP() << "no window on the virtual display: " << work.read("log.txt");
    }
    ASSERT_EQ(status, 0) << work.read("log.txt");
    const std::vector<nlohmann::json> trace = testsupport::readTrace(work.file("trace.jsonl"));
    ASSERT_EQ(trace.size(), static_cast<std::size_t>(FRAMES));
    const auto dialog = [&](int frame) { return trace.at(frame - 1)["dialog"].get<std::string>(); };
    EXPECT_EQ(dialog(MINIMISE - 1), "");
    EXPECT_EQ(dialog(MINIMISE), "pause") << "minimised, the run pauses";
    EXPECT_EQ(dialog(RESTORE), "pause") << "restored, it waits for the player";
    EXPECT_EQ(dialog(RESUME), "") << "P resumes";
    EXPECT_GT(trace.back()["score"].get<int>(), trace.at(RESUME - 1)["score"].get<int>()) << "and it plays";
}

// A resized window shows the same run scaled to fit, and its HUD's buttons answer clicks where they show;
// losing the focus pauses the run, P resumes it, and the focus keys work the pause dialog. The window's
// size is remembered in the data folder and comes back, under its title, at the next start.
TEST(WindowRunTest, AResizedWindowKeepsItsButtonsFocusLossPausesAndTheSizeSurvivesARestart) {
    if (!virtualDisplayWorks()) {
        GTEST_SKIP() << "xvfb-run is not installed or cannot start a virtual display";
    }
    constexpr int RESIZE = 20, PAUSE_CLICK = 60, P_KEY = 80, FOCUS_LOST = 100, UP = 125, UP_AGAIN = 127,
                  ENTER = 129, FRAMES = 140;
    testsupport::TemporaryFolder work;
    // The pause button stands 10 in from the top-right corner of the 960-unit field.
    work.write("input.txt", std::to_string(RESIZE) + " window resize 1024 768\n" +
                                std::to_string(PAUSE_CLICK) + " tap 920 500\n" + std::to_string(P_KEY) +
                                " key pause\n" + std::to_string(FOCUS_LOST) + " window focus-lost\n" +
                                std::to_string(UP) + " key up\n" + std::to_string(UP_AGAIN) + " key up\n" +
                                std::to_string(ENTER) + " key enter\n");
    const int status = runInWindow({work,
                                    {"--frames", std::to_string(FRAMES), "--input", work.file("input.txt"),
                                     "--trace", work.file("trace.jsonl"), "--screenshot",
                                     work.file("resized.png"), "--at", std::to_string(PAUSE_CLICK - 5)}});
    if (status != 0 && noWindowOpened(work)) {
        GTEST_SKIP() << "no window on the virtual display: " << work.read("log.txt");
    }
    ASSERT_EQ(status, 0) << work.read("log.txt");
    EXPECT_EQ(sizeOf(work.read("resized.png")), std::pair(1024, 768));

    const std::vector<nlohmann::json> trace = testsupport::readTrace(work.file("trace.jsonl"));
    ASSERT_EQ(trace.size(), static_cast<std::size_t>(FRAMES));
    const auto dialog = [&](int frame) { return trace.at(frame - 1)["dialog"].get<std::string>(); };
    EXPECT_EQ(dialog(PAUSE_CLICK - 1), "");
    EXPECT_EQ(dialog(PAUSE_CLICK), "pause") << "the pause button answers where it shows after the resize";
    EXPECT_EQ(dialog(P_KEY), "") << "P resumes";
    EXPECT_EQ(dialog(FOCUS_LOST - 1), "");
    EXPECT_EQ(dialog(FOCUS_LOST), "pause") << "losing the focus pauses the run";
    EXPECT_EQ(trace.at(UP_AGAIN - 1)["focus"], 901) << "the continue button has the focus";
    EXPECT_EQ(dialog(ENTER), "") << "Enter pressed it";
    EXPECT_FALSE(trace.back()["paused"].get<bool>());

    // The same data folder, no size asked for: the window comes back as it was left, titled.
    testsupport::TemporaryFolder second;
    const std::string titleFound = second.file("title.txt");
    const std::string watcher = std::string(LARGE_DISPLAY_LAUNCHER) + " sh -c '\"$0\" \"$@\" & game=$!; " +
                                "for i in $(seq 100); do xwininfo -name Tavoline > /dev/null 2>&1 && touch " +
                                testsupport::shellQuoted(titleFound) +
                                " && break; sleep 0.1; done; wait $game'";
    const int again =
        runInWindow({work,
                     {"--frames", "150", "--screenshot", second.file("restarted.png"), "--at", "140"},
                     watcher.c_str()});
    ASSERT_EQ(again, 0) << work.read("log.txt");
    EXPECT_EQ(sizeOf(second.read("restarted.png")), std::pair(1024, 768));
    EXPECT_TRUE(std::filesystem::exists(titleFound)) << "no window titled Tavoline";
}

// F11 fills the display with the run, drawn whole at the display's size, and F11 again brings the window
// back to its size and place, even without a window manager to do it.
TEST(WindowRunTest, FullScreenTwiceReturnsToTheSameWindow) {
    if (!virtualDisplayWorks()) {
        GTEST_SKIP() << "xvfb-run is not installed or cannot start a virtual display";
    }
    constexpr int FULL = 20, BACK = 70, FRAMES = 110;
    testsupport::TemporaryFolder work;
    work.write("input.txt",
               std::to_string(FULL) + " key fullscreen\n" + std::to_string(BACK) + " key fullscreen\n");
    const int status = runInWindow({work,
                                    {"--frames", std::to_string(FRAMES), "--input", work.file("input.txt"),
                                     "--screenshot", work.file("full.png"), "--at", std::to_string(BACK - 5),
                                     "--screenshot", work.file("back.png"), "--at", std::to_string(FRAMES)},
                                    LARGE_DISPLAY_LAUNCHER});
    if (status != 0 && noWindowOpened(work)) {
        GTEST_SKIP() << "no window on the virtual display: " << work.read("log.txt");
    }
    ASSERT_EQ(status, 0) << work.read("log.txt");
    const std::optional<eng::Image> full = eng::SdlImageLoader().decode(work.read("full.png"));
    ASSERT_TRUE(full);
    EXPECT_EQ(std::pair(full->width, full->height), std::pair(1920, 1080));
    // Drawn for the whole display: its far corner shows the run, not what an old-sized picture left.
    const std::size_t corner =
        (static_cast<std::size_t>(full->height - 5) * full->width + full->width - 5) * 4;
    const std::size_t middle =
        (static_cast<std::size_t>(full->height / 2) * full->width + full->width / 2) * 4;
    EXPECT_EQ(full->rgba[corner + 3], 255);
    EXPECT_NE(full->rgba[corner] + full->rgba[corner + 1] + full->rgba[corner + 2], 3 * 255)
        << "the far corner of the full screen is blank";
    EXPECT_NE(full->rgba[middle] + full->rgba[middle + 1] + full->rgba[middle + 2], 3 * 255);
    EXPECT_EQ(sizeOf(work.read("back.png")), std::pair(1280, 720));
    const std::string remembered = work.read("settings.conf");
    EXPECT_NE(remembered.find("window.width=1280\nwindow.height=720\nwindow.fullscreen=0"), std::string::npos)
        << remembered;
    EXPECT_NE(remembered.find("window.x=320\nwindow.y=180"), std::string::npos)
        << "back in the middle of the display, where it opened: " << remembered;
}

// F12 names its screenshot by the clock's date and time, so a later session never writes over an earlier
// one's: here two sessions on the same fixed second, three shots, three files.
TEST(WindowRunTest, ScreenshotsAreNamedByDateAndTimeAndNoneOverwritesAnother) {
    if (!virtualDisplayWorks()) {
        GTEST_SKIP() << "xvfb-run is not installed or cannot start a virtual display";
    }
    testsupport::TemporaryFolder work;
    work.write("twice.txt", "20 key screenshot\n30 key screenshot\n");
    work.write("once.txt", "20 key screenshot\n");
    for (const char* script : {"twice.txt", "once.txt"}) {
        const int status = runInWindow(
            {work,
             {"--frames", "40", "--date", "2024-03-02", "--time", "10:15:00", "--input", work.file(script)}});
        if (status != 0 && noWindowOpened(work)) {
            GTEST_SKIP() << "no window on the virtual display: " << work.read("log.txt");
        }
        ASSERT_EQ(status, 0) << work.read("log.txt");
    }
    std::set<std::string> shots;
    for (const auto& entry : std::filesystem::directory_iterator(work.path())) {
        if (entry.path().extension() == ".png") {
            shots.insert(entry.path().filename().string());
        }
    }
    EXPECT_EQ(shots,
              (std::set<std::string>{"screenshot-2024-03-02-101500.png", "screenshot-2024-03-02-101500-2.png",
                                     "screenshot-2024-03-02-101500-3.png"}));
}

// The runner's command line as a shell's words.
std::string runnerCommand(const std::vector<std::string>& arguments) {
    std::string command = testsupport::shellQuoted(TAVOLINE_RUNNER_PATH);
    for (const std::string& argument : arguments) {
        command += " " + testsupport::shellQuoted(argument);
    }
    return command;
}

// Under a window manager a window's content sits below and right of its frame, and a new window is placed
// by its frame: the place kept at the end of a run must be the one the next start asks for, or the window
// creeps by the frame's size at every start. Five restarts, one of them through full screen and back,
// leave it where it was put.
TEST(WindowRunTest, UnderAWindowManagerRestartsAndFullScreenLeaveTheWindowWhereItWas) {
    if (!virtualDisplayWorks()) {
        GTEST_SKIP() << "xvfb-run is not installed or cannot start a virtual display";
    }
    if (std::system("command -v openbox > /dev/null 2>&1") != 0) {
        GTEST_SKIP() << "no window manager: openbox is not installed (scripts/install-deps installs it)";
    }
    constexpr int RESTARTS = 5, THROUGH_FULL_SCREEN = 3;
    const desktop::WindowPlacement placed{.width = 640, .height = 360, .x = 300, .y = 200};
    testsupport::TemporaryFolder work;
    work.write(desktop::WINDOW_SETTINGS_FILE, desktop::formatWindowPlacement(placed));
    work.write("fullscreen.txt", "20 key fullscreen\n60 key fullscreen\n");
    // The window manager first; the runs once it has set the display up (the work area is the last thing
    // openbox announces: a window mapped before can wait for ever), each run leaving a copy of the place it
    // kept, and killed should it hang all the same. Status 3: the window manager never came up.
    std::string script = "openbox > /dev/null 2>&1 & wm=$!; trap 'kill $wm' EXIT\n"
                         "managed() { xprop -root _NET_WORKAREA 2>/dev/null | grep -q CARDINAL; }\n"
                         "for i in $(seq 100); do managed && break; sleep 0.1; done\n"
                         "managed || exit 3\n";
    for (int run = 1; run <= RESTARTS; ++run) {
        std::vector<std::string> arguments = {
            "--start",    "run",       "--invulnerable", "--assets", TAVOLINE_BAKED_ASSETS_DIR,
            "--data-dir", work.path(), "--frames",       "30"};
        if (run == THROUGH_FULL_SCREEN) {
            arguments.back() = "90";
            arguments.insert(arguments.end(), {"--input", work.file("fullscreen.txt")});
        }
        script += "timeout -s KILL 120 " + runnerCommand(arguments) + " >> " +
                  testsupport::shellQuoted(work.file("log.txt")) + " 2>&1 || exit 1\ncp " +
                  testsupport::shellQuoted(work.file(desktop::WINDOW_SETTINGS_FILE)) + " " +
                  testsupport::shellQuoted(work.file("left" + std::to_string(run))) + "\n";
    }
    work.write("runs.sh", script);
    const int status = std::system(
        (std::string(LARGE_DISPLAY_LAUNCHER) + " sh " + testsupport::shellQuoted(work.file("runs.sh")))
            .c_str());
    if (WIFEXITED(status) && WEXITSTATUS(status) == 3) {
        GTEST_SKIP() << "the window manager did not take the virtual display";
    }
    if (status != 0 && noWindowOpened(work)) {
        GTEST_SKIP() << "no window on the virtual display: " << work.read("log.txt");
    }
    ASSERT_EQ(status, 0) << work.read("log.txt");
    for (int run = 1; run <= RESTARTS; ++run) {
        const std::string left = work.read("left" + std::to_string(run));
        EXPECT_EQ(desktop::parseWindowPlacement(left, "left"), placed) << "after run " << run << ":\n"
                                                                       << left;
    }
}

// The saved data of a player who has seen a few runs, with these counts, stored in `folder` as the game
// stores them, under the scrambling key its settings.conf names.
void storeCounts(const testsupport::TemporaryFolder& folder, int coins, int shields, int books,
                 int feathers) {
    eng::SettingsStore& store = eng::SettingsStore::getInstance();
    store.open(folder.path());
    testsupport::SavedValues values = testsupport::SavedValues::afterAFewRuns();
    values.coin = coins;
    values.shellNumber = shields;
    values.callBookNumber = books;
    values.resurgenceNumber = feathers;
    values.storeIn(*SpriteData::sharedSpriteData());
    SpriteData::purge();
    store.purge();
    EncrytionUtil::chooseKey("");
}

TEST(WindowRunTest, AWindowSessionKeepsTheScrambleKeyAndEveryCountOfTheNextStart) {
    if (!virtualDisplayWorks()) {
        GTEST_SKIP() << "xvfb-run is not installed or cannot start a virtual display";
    }
    testsupport::TemporaryFolder work;
    const std::string keyLine = "scrambleKey = QwErTyUiOpAsDf";
    work.write("settings.conf", keyLine + "\n");
    // One-digit counts read under another key can pass for other digits: each would show.
    storeCounts(work, 899500, 2, 6, 3);

    const int status = testsupport::runRunner(
        {"--frames", "30", "--assets", TAVOLINE_BAKED_ASSETS_DIR, "--data-dir", work.path()},
        work.file("log.txt"), LAUNCHER);
    if (status != 0 && noWindowOpened(work)) {
        GTEST_SKIP() << "no window on the virtual display: " << work.read("log.txt");
    }
    ASSERT_EQ(status, 0) << work.read("log.txt");
    EXPECT_EQ(work.read("log.txt").find("is not a window setting"), std::string::npos)
        << work.read("log.txt");
    const std::string settings = work.read("settings.conf");
    EXPECT_EQ(settings.find(keyLine + "\n"), 0u) << settings;
    EXPECT_NE(settings.find("window.width="), std::string::npos) << settings;

    // The next start reads the counts with the same key.
    ASSERT_EQ(testsupport::runRunner({"--headless", "--frames", "1", "--assets", TAVOLINE_BAKED_ASSETS_DIR,
                                      "--data-dir", work.path(), "--trace", work.file("trace.jsonl")},
                                     work.file("restart.txt")),
              0)
        << work.read("restart.txt");
    const std::vector<nlohmann::json> trace = testsupport::readTrace(work.file("trace.jsonl"));
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace[0]["coins"], 899500);
    EXPECT_EQ(trace[0]["shields"], 2);
    EXPECT_EQ(trace[0]["callBooks"], 6);
    EXPECT_EQ(trace[0]["feathers"], 3);
}

// A run played in the window by its own events (clicks and keys through the window's event handling) keeps
// its replay with its score; played headless, the replay writes the run's own lines of the window's trace
// byte for byte: the window's frames follow the clock, but its run's frames do not.
TEST(WindowRunTest, ARunPlayedInTheWindowReplaysHeadlessToItsOwnTrace) {
    if (!virtualDisplayWorks()) {
        GTEST_SKIP() << "xvfb-run is not installed or cannot start a virtual display";
    }
    testsupport::TemporaryFolder work;
    // Clicks and Space make her jump until she runs into something (at frame 589 of this seed); then a
    // click on the revive dialog's give-up button ends the run, wherever her death fell.
    constexpr int FRAMES = 700;
    std::string script = "20 tap 640 300\n90 key jump\n150 tap 300 400\n";
    for (int frame = 200; frame < FRAMES; frame += 30) {
        script += std::to_string(frame) + " tap 480 185\n";
    }
    work.write("input.txt", script);
    const int status = testsupport::runRunner(
        {"--start", "run", "--frames", std::to_string(FRAMES), "--seed", "3", "--date", "2024-03-02",
         "--assets", TAVOLINE_BAKED_ASSETS_DIR, "--data-dir", work.file("data"), "--input",
         work.file("input.txt"), "--trace", work.file("window.jsonl")},
        work.file("log.txt"), LAUNCHER);
    if (status != 0 && noWindowOpened(work)) {
        GTEST_SKIP() << "no window on the virtual display: " << work.read("log.txt");
    }
    ASSERT_EQ(status, 0) << work.read("log.txt");
    std::vector<std::string> replays;
    for (const auto& file : std::filesystem::directory_iterator(work.file("data/replays"))) {
        replays.push_back(file.path().string());
    }
    ASSERT_EQ(replays.size(), 1u) << "the run ended and made the list";

    ASSERT_EQ(testsupport::runRunner({"--headless", "--replay", replays.front(), "--assets",
                                      TAVOLINE_BAKED_ASSETS_DIR, "--trace", work.file("replayed.jsonl")},
                                     work.file("replayed.log")),
              0)
        << work.read("replayed.log");
    const std::vector<std::string> replayed = testsupport::readLines(work.file("replayed.jsonl"));
    ASSERT_FALSE(replayed.empty());
    EXPECT_EQ(replayed,
              testsupport::runLinesOf(testsupport::readLines(work.file("window.jsonl")), replayed.size()));
}

} // namespace
