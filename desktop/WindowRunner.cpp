#include "desktop/WindowRunner.h"

#include "app/EmbeddingOptions.h"
#include "desktop/DesktopHost.h"
#include "desktop/RunConditions.h"
#include "desktop/RunRecorder.h"
#include "desktop/WindowLoop.h"
#include "engine/core/Log.h"
#include "platform/Embedding.h"

#include <SDL.h>

namespace desktop {

namespace {

constexpr SurfaceSize DEFAULT_WINDOW{1280, 720};

// Runs steps until the game, the window or --frames asks to leave; false when a record was not written.
bool runLoop(WindowLoop& loop) {
    while (loop.step()) {
        if (loop.isMinimised()) {
            SDL_WaitEventTimeout(nullptr, 100);
        } else if (loop.ticksRunLastStep() == 0) {
            // Vsync paces the frames that draw; between ticks the loop sleeps instead of spinning.
            SDL_Delay(static_cast<Uint32>(loop.secondsToNextTick() * 1000.0));
        }
    }
    return loop.recordedWhole();
}

} // namespace

int runInWindow(const RunnerOptions& options) {
    RunRecorder recorder;
    if (!recorder.open(options)) {
        return 1;
    }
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
    recorder.notePhase("window");

    int status = 0;
    {
        RunConditions conditions(options);
        bool quitAsked = false;
        platform::DesktopHostOptions hostOptions = options.host;
        hostOptions.window = window;
        platform::DesktopHost host(hostOptions, [&quitAsked] { quitAsked = true; });
        if (!startGameInWindow(window, host, options, conditions)) {
            status = 1;
        } else {
            recorder.notePhase("started");
            WindowLoop loop(window, recorder, quitAsked, conditions.dataFolder(), options.frames);
            if (!runLoop(loop) || !recorder.finish()) {
                status = 1;
            }
        }
        // The saved data is flushed here, and the renderer goes before its window.
        tavoline_shutdown();
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return status;
}

} // namespace desktop
