#include "desktop/WindowRunner.h"

#include "app/EmbeddingOptions.h"
#include "desktop/DesktopHost.h"
#include "desktop/ReplayRun.h"
#include "desktop/RunConditions.h"
#include "desktop/RunRecorder.h"
#include "desktop/WindowLoop.h"
#include "desktop/WindowPlacement.h"
#include "engine/core/Log.h"
#include "platform/Embedding.h"

#include <cstring>
#include <SDL.h>
#include <string>
#include <vector>

namespace desktop {

namespace {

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

// Without a display SDL falls back to drivers that show nothing, and a player would get an invisible game.
// A driver asked for by name (tests ask for "dummy") is taken as it is.
bool driverAskedFor() { return SDL_getenv("SDL_VIDEODRIVER") != nullptr; }

// The display variables that name a display, as "DISPLAY=:0"; an empty one names none.
std::vector<std::string> displaysNamed() {
    std::vector<std::string> named;
    for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY"}) {
        const char* value = SDL_getenv(variable);
        if (value != nullptr && *value != '\0') {
            named.push_back(std::string(variable) + "=" + value);
        }
    }
    return named;
}

bool driverShowsSomething() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0 &&
           std::strcmp(driver, "evdev") != 0;
}

// A display that is named but cannot be reached (a server gone, a mistyped number) is told apart from none
// named at all, so the player knows which to mend.
std::string whyNoDisplay() {
    const std::vector<std::string> named = displaysNamed();
    if (named.empty()) {
        return "desktop: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
               "--headless plays without one";
    }
    std::string displays = named.front();
    for (std::size_t i = 1; i < named.size(); ++i) {
        displays += " or " + named[i];
    }
    return "desktop: cannot open the display named by " + displays + "; --headless plays without one";
}

// A window manager puts a new window's frame where it is asked to: the place remembered is the frame's.
SDL_Window* openWindow(const WindowPlacement& placement) {
    const int x = placement.x.value_or(SDL_WINDOWPOS_CENTERED);
    const int y = placement.y.value_or(SDL_WINDOWPOS_CENTERED);
    return SDL_CreateWindow("Tavoline", x, y, placement.width, placement.height, SDL_WINDOW_RESIZABLE);
}

// The window's placement to put back: --size wins over the remembered size, centred.
WindowPlacement placementFor(const RunnerOptions& options, const RunConditions& conditions) {
    WindowPlacement placement = loadWindowPlacement(conditions.dataFolder());
    if (options.size) {
        placement.width = options.size->width;
        placement.height = options.size->height;
        placement.x.reset();
        placement.y.reset();
    }
    return placement;
}

void rememberPlacement(const FullScreenSwitch& fullScreen, const RunConditions& conditions) {
    const WindowBounds windowed = fullScreen.windowedBounds();
    saveWindowPlacement(conditions.dataFolder(), {.width = windowed.width,
                                                  .height = windowed.height,
                                                  .x = windowed.x,
                                                  .y = windowed.y,
                                                  .fullScreen = fullScreen.isOn()});
}

} // namespace

int runInWindow(const RunnerOptions& options) {
    RunRecorder recorder;
    if (!recorder.open(options)) {
        return 1;
    }
    if (!driverAskedFor() && displaysNamed().empty()) {
        eng::logError("%s", whyNoDisplay().c_str());
        return 1;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
        if (driverAskedFor()) {
            eng::logError("desktop: SDL cannot start: %s", SDL_GetError());
        } else {
            eng::logError("%s (%s)", whyNoDisplay().c_str(), SDL_GetError());
        }
        return 1;
    }
    if (!driverAskedFor() && !driverShowsSomething()) {
        eng::logError("%s", whyNoDisplay().c_str());
        SDL_Quit();
        return 1;
    }
    // Presenting waits for the display, so ticks fall on its refresh instead of tearing.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
    int status = 0;
    {
        RunConditions conditions(options);
        std::optional<Replay> replay;
        if (!options.replayFile.empty()) {
            replay = loadReplay(options.replayFile, conditions.assetsFolder());
            if (!replay) {
                SDL_Quit();
                return 1;
            }
        }
        const WindowPlacement placement = placementFor(options, conditions);
        SDL_Window* window = openWindow(placement);
        if (window == nullptr) {
            eng::logError("desktop: cannot open the window: %s", SDL_GetError());
            SDL_Quit();
            return 1;
        }
        recorder.notePhase("window");
        eng::logInfo("desktop: saved data, window settings and screenshots (F12) go to %s",
                     conditions.dataFolder().c_str());
        FullScreenSwitch fullScreen(window);
        if (placement.fullScreen) {
            fullScreen.enter();
        }
        bool quitAsked = false;
        platform::DesktopHost host(options.host, [&quitAsked] { quitAsked = true; });
        if (!startGameInWindow(window, host, options, conditions, std::move(replay))) {
            status = 1;
        } else {
            recorder.notePhase("started");
            WindowLoop loop(window, fullScreen, recorder, quitAsked, conditions.dataFolder(), options.frames);
            if (!runLoop(loop) || !recorder.finish()) {
                status = 1;
            }
        }
        rememberPlacement(fullScreen, conditions);
        // The saved data is flushed here, and the renderer goes before its window.
        tavoline_shutdown();
        SDL_DestroyWindow(window);
    }
    SDL_Quit();
    return status;
}

} // namespace desktop
