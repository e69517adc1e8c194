#pragma once
// The desktop runner's command line. The same options give the same run: in headless mode the random
// seed, the clock and the data folder are fixed unless the command line says otherwise.

#include "app/AppDelegate.h"
#include "bot/BotGoals.h"
#include "desktop/DesktopHostOptions.h"

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

struct ScreenshotRequest {
    std::string file;
    // Taken after this frame is drawn; frames count from 1.
    std::uint64_t frame = 0;
};

// Pixels of the window or of the headless surface.
struct SurfaceSize {
    int width = 0;
    int height = 0;
};

struct RunnerOptions {
    bool help = false;
    // Print the game's version and build identity, and leave.
    bool version = false;
    // No window and no audio device; frames as fast as they go.
    bool headless = false;
    // How many frames to run before leaving; none: headless runs its default, a window runs until closed.
    std::optional<std::uint64_t> frames;
    // Fixes eng::Random's sequence.
    std::optional<std::uint32_t> seed;
    // Fix eng::Clock; either may come alone (the other keeps its headless default or the real clock).
    std::optional<std::tm> date;
    std::optional<std::tm> time;
    // Empty: the player's folder (window) or a fresh temporary one (headless).
    std::string dataDir;
    std::string assetsDir;
    StartScene start = StartScene::COVER;
    // Nothing can hurt the heroine; the rest plays as usual (long scripted runs, benchmarks).
    bool invulnerable = false;
    std::string inputFile;
    std::string traceFile;
    // The event log (testing/EventTrace.h).
    std::string eventsFile;
    // Every event delivered, script's or bot's, written as an input script.
    std::string recordInputFile;
    // The bot plays (headless only, instead of an input script).
    std::optional<bot::BotGoals> autoplay;
    // A replay file to play in place of the game's first scene (alone: no script, no bot).
    std::string replayFile;
    std::vector<ScreenshotRequest> screenshots;
    // The steady-clock times of the start-up's phases and of every drawn frame, for the benchmarks.
    std::string timingsFile;
    // None: 1280 x 720 for a window, the design size 960 x 540 for a headless surface.
    std::optional<SurfaceSize> size;
    platform::DesktopHostOptions host;
};

// The options, or nothing with `error` saying which argument is wrong.
std::optional<RunnerOptions> parseRunnerOptions(int argc, const char* const* argv, std::string& error);
// The last frame the run plays: --frames, else a headless run's default (ten seconds, the bot an hour);
// nothing for a window without --frames, which runs until it is closed, and for a replay, whose file says
// how long its run is.
std::optional<std::uint64_t> lastFrame(const RunnerOptions& options);
// Every option with a line on each, for --help.
std::string runnerUsage();

} // namespace desktop
