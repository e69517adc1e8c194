#include "desktop/WindowRunner.h"

#include "app/AppDelegate.h"
#include "app/EmbeddingOptions.h"
#include "desktop/DesktopHost.h"
#include "desktop/FrameClock.h"
#include "desktop/RunConditions.h"
#include "desktop/RunRecorder.h"
#include "desktop/ScriptedWindowEvents.h"
#include "desktop/WindowEvents.h"
#include "engine/core/Log.h"
#include "platform/Embedding.h"

#include <filesystem>
#include <optional>
#include <SDL.h>
#include <string>

namespace desktop {

namespace {

constexpr SurfaceSize DEFAULT_WINDOW{1280, 720};
// After a stall the game catches up by at most this many ticks.
constexpr int MAX_TICKS_OWED = 5;

void toggleFullScreen(SDL_Window* window) {
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        eng::logWarning("desktop: cannot switch full screen: %s", SDL_GetError());
    }
}

void saveScreenshot(const std::string& dataFolder, std::uint64_t tick) {
    const std::string name = "screenshot-" + std::to_string(tick) + ".png";
    const std::string path = (std::filesystem::path(dataFolder) / name).string();
    if (saveEmbeddingScreenshot(path)) {
        eng::logInfo("desktop: screenshot saved to %s", path.c_str());
    }
}

// The window's frame loop with what it needs besides the window itself.
struct LoopContext {
    SDL_Window* window;
    WindowEvents& events;
    RunRecorder& recorder;
    const bool& quitAsked;
    std::string dataFolder;
    // Leave after this many ticks; none: run until closed.
    std::optional<std::uint64_t> frames;
};

// Acts on what the window's events ask of the runner; false when they ask to leave.
bool obey(RunnerCommand command, const LoopContext& loop, std::uint64_t ticks) {
    switch (command) {
    case RunnerCommand::QUIT:
        return false;
    case RunnerCommand::TOGGLE_FULL_SCREEN:
        toggleFullScreen(loop.window);
        break;
    case RunnerCommand::SCREENSHOT:
        saveScreenshot(loop.dataFolder, ticks);
        break;
    case RunnerCommand::NONE:
        break;
    }
    return true;
}

// One tick: the script's events due, the frame, its record. False when the run should leave.
bool tick(const LoopContext& loop, std::uint64_t& ticks, bool& recordedWhole) {
    const std::uint64_t frame = ticks + 1;
    for (const ScriptedEvent& scripted : loop.recorder.eventsBefore(frame)) {
        loop.recorder.recordDelivered(scripted);
        for (const SDL_Event& event : windowEventsFor(scripted, loop.window)) {
            if (!obey(loop.events.handle(event), loop, ticks)) {
                return false;
            }
        }
    }
    tavoline_frame();
    ticks = frame;
    if (!loop.recorder.recordFrame(frame, loop.frames && frame == *loop.frames)) {
        recordedWhole = false;
    }
    return !loop.frames || ticks < *loop.frames;
}

// Runs ticks until the game, the window or --frames asks to leave; false when a record was not written.
bool runLoop(const LoopContext& loop) {
    FrameClock clock(AppDelegate::FRAME_INTERVAL, MAX_TICKS_OWED);
    const double counterSeconds = 1.0 / static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    std::uint64_t ticks = 0;
    bool recordedWhole = true;
    while (!loop.quitAsked) {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            if (!obey(loop.events.handle(event), loop, ticks)) {
                return recordedWhole;
            }
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        const double elapsed = static_cast<double>(now - last) * counterSeconds;
        last = now;
        if (loop.events.isMinimised()) {
            // Nothing runs while minimised, and nothing is owed when the window comes back.
            clock.reset();
            SDL_WaitEventTimeout(nullptr, 100);
            continue;
        }
        const int due = clock.advance(elapsed);
        for (int i = 0; i < due && !loop.quitAsked; ++i) {
            if (!tick(loop, ticks, recordedWhole)) {
                return recordedWhole;
            }
        }
        if (due == 0) {
            // Vsync paces the frames that draw; between ticks the loop sleeps instead of spinning.
            SDL_Delay(static_cast<Uint32>(clock.secondsToNextTick() * 1000.0));
        }
    }
    return recordedWhole;
}

} // namespace

int runInWindow(const RunnerOptions& options) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
        eng::logError("desktop: SDL cannot start: %s", SDL_GetError());
        return 1;
    }
    // Presenting waits for the display, so ticks fall on its refresh instead of tearing.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
    const SurfaceSize size = options.size.value_or(DEFAULT_WINDOW);
    SDL_Window* window = SDL_CreateWindow("My Game", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          size.width, size.height, SDL_WINDOW_RESIZABLE);
    if (window == nullptr) {
        eng::logError("desktop: cannot open the window: %s", SDL_GetError());
        SDL_Quit();
        return 1;
    }

    int status = 0;
    RunRecorder recorder;
    if (!recorder.open(options)) {
        status = 1;
    } else {
        RunConditions conditions(options);
        bool quitAsked = false;
        platform::DesktopHostOptions hostOptions = options.host;
        hostOptions.window = window;
        platform::DesktopHost host(hostOptions, [&quitAsked] { quitAsked = true; });
        EmbeddingOptions embedding;
        embedding.renderer = RendererChoice::WINDOW;
        embedding.window = window;
        embedding.audio = AudioChoice::MIXER;
        embedding.host = &host;
        embedding.start = options.start;
        embedding.invulnerable = options.invulnerable;
        configureEmbedding(embedding);

        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window, &width, &height);
        if (tavoline_start(conditions.assetsFolder().c_str(), conditions.dataFolder().c_str(), width,
                           height) != 0) {
            WindowEvents events(window);
            const LoopContext loop{.window = window,
                                   .events = events,
                                   .recorder = recorder,
                                   .quitAsked = quitAsked,
                                   .dataFolder = conditions.dataFolder(),
                                   .frames = options.frames};
            if (!runLoop(loop) || !recorder.finish()) {
                status = 1;
            }
        } else {
            eng::logError("desktop: the game did not start");
            status = 1;
        }
        // The saved data is flushed here, and the renderer goes before its window.
        tavoline_shutdown();
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return status;
}

} // namespace desktop
