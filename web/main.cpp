// The game in a web page: the same embedding calls, window events and host answers as the desktop window,
// with what a browser changes. The page's URL parameters are the runner's options (web/PageOptions.h);
// the canvas fills the page and the game follows its shape as it does a resized window; the saved data
// lives in the browser's storage (web/SavedDataStorage.h); the host's pages show inside the game. Sound
// starts with the first touch, click or key, as browsers allow it only then (SDL resumes its audio
// context on them). The browser calls one step a display frame; the steps pay out fixed ticks as the
// window's loop does.

#include "desktop/DesktopHost.h"
#include "desktop/ReplayRun.h"
#include "desktop/RunConditions.h"
#include "desktop/RunRecorder.h"
#include "desktop/WindowLoop.h"
#include "engine/core/Log.h"
#include "platform/Embedding.h"
#include "web/BrowserPages.h"
#include "web/LateAssets.h"
#include "web/PageOptions.h"
#include "web/SavedDataStorage.h"

#include <emscripten.h>
#include <emscripten/html5.h>
#include <memory>
#include <optional>
#include <SDL.h>
#include <string>

namespace {

// The baked assets, preloaded into the page's in-memory files.
constexpr const char* ASSETS_FOLDER = "/assets";
constexpr const char* CANVAS = "#canvas";

// On a screen that shows more than one pixel a CSS pixel (a phone, a HiDPI display) the canvas takes
// every pixel, so the game is as sharp as the screen. Only where WebGL draws it: SDL's software path
// would fill the canvas at one pixel a CSS pixel, a corner of it.
Uint32 windowFlags() {
    const bool webgl =
        emscripten_run_script_int("(function () { try { return document.createElement('canvas')"
                                  ".getContext('webgl') ? 1 : 0; } catch (error) { return 0; } })()") != 0;
    return SDL_WINDOW_RESIZABLE | (webgl ? SDL_WINDOW_ALLOW_HIGHDPI : 0);
}

class PageGame {
public:
    explicit PageGame(desktop::RunnerOptions options)
        : _options(std::move(options)), _conditions(_options),
          _host(_options.host, [this] { _quitAsked = true; }) {}

    ~PageGame() {
        if (_started) {
            tavoline_shutdown();
        }
        if (_window != nullptr) {
            SDL_DestroyWindow(_window);
        }
    }

    PageGame(const PageGame&) = delete;
    PageGame& operator=(const PageGame&) = delete;

    // Opens the window on the canvas and starts the game in it; false, logged, when it cannot.
    bool start() {
        if (!_recorder.open(_options)) {
            return false;
        }
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
            eng::logError("web: SDL cannot start: %s", SDL_GetError());
            return false;
        }
        // The page sizes the canvas; a resizable window takes that size (in CSS pixels) and follows it.
        double width = 0;
        double height = 0;
        emscripten_get_element_css_size(CANVAS, &width, &height);
        _window = SDL_CreateWindow("Tavoline", 0, 0, static_cast<int>(width), static_cast<int>(height),
                                   windowFlags());
        if (_window == nullptr) {
            eng::logError("web: cannot open the window on the canvas: %s", SDL_GetError());
            return false;
        }
        // A replay the player opened that cannot play has said why in the console; the game starts as usual.
        std::optional<Replay> replay;
        if (!_options.replayFile.empty()) {
            replay = desktop::loadReplay(_options.replayFile, _conditions.assetsFolder());
        }
        if (!desktop::startGameInWindow(_window, _host, _options, _conditions, std::move(replay),
                                        web::storeSavedData)) {
            return false;
        }
        _started = true;
        _fullScreen.emplace(_window);
        _loop.emplace(_window, *_fullScreen, _recorder, _quitAsked, _conditions.dataFolder(),
                      _options.frames);
        return true;
    }

    // One display frame; false once the run has left (the player left the game, or `frames` ran).
    bool step() {
        if (_loop->step()) {
            if (!_firstFrameShown) {
                // Only now: what the first frame needs has had the network to itself.
                _firstFrameShown = true;
                web::fetchLateAssets();
                web::showFirstFrame();
            }
            return true;
        }
        _recorder.finish();
        if (_quitAsked) {
            // Leaving flushes the saved data, which stores it in the browser.
            tavoline_shutdown();
            _started = false;
            web::showGameLeft();
        } else {
            // The last frame stays on the canvas, for a look or a screenshot.
            eng::logInfo("web: holding frame %llu", static_cast<unsigned long long>(_loop->ticks()));
        }
        return false;
    }

private:
    desktop::RunnerOptions _options;
    desktop::RunConditions _conditions;
    desktop::RunRecorder _recorder;
    bool _quitAsked = false;
    platform::DesktopHost _host;
    SDL_Window* _window = nullptr;
    bool _started = false;
    bool _firstFrameShown = false;
    std::optional<desktop::FullScreenSwitch> _fullScreen;
    std::optional<desktop::WindowLoop> _loop;
};

// The page's one game: browsers call back into the program, so it lives for the page's life.
std::unique_ptr<PageGame> game;

void stepGame() {
    if (!game->step()) {
        emscripten_cancel_main_loop();
    }
}

desktop::RunnerOptions pageOptions() {
    const std::string query = emscripten_run_script_string("window.location.search.slice(1)");
    std::string error;
    std::optional<desktop::RunnerOptions> options = web::optionsFromQuery(query, error);
    if (!options) {
        eng::logWarning("web: the page's parameters are ignored: %s", error.c_str());
        options.emplace();
    }
    options->assetsDir = ASSETS_FOLDER;
    options->dataDir = web::SAVED_DATA_FOLDER;
    return *options;
}

} // namespace

int main() {
    desktop::RunnerOptions options = pageOptions();
    web::expectLateAssets(ASSETS_FOLDER);
    web::loadSavedData([options] {
        game = std::make_unique<PageGame>(options);
        if (!game->start()) {
            return;
        }
        // 0: the browser's own display rate (requestAnimationFrame).
        emscripten_set_main_loop(stepGame, 0, false);
    });
    return 0;
}
