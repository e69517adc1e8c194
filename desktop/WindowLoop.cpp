#include "desktop/WindowLoop.h"

#include "app/AppDelegate.h"
#include "app/EmbeddingOptions.h"
#include "desktop/ScriptedWindowEvents.h"
#include "desktop/WindowPixels.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "platform/Embedding.h"

#include <filesystem>

namespace desktop {

namespace {

// After a stall the game catches up by at most this many ticks.
constexpr int MAX_TICKS_OWED = 5;

// Named by the date and time, so a later session never writes over an earlier one's: a second shot in the
// same second takes the next free number after it.
std::filesystem::path screenshotPath(const std::string& dataFolder) {
    const std::string stem = "screenshot-" + eng::Clock::formatLocal("%Y-%m-%d-%H%M%S");
    std::filesystem::path path = std::filesystem::path(dataFolder) / (stem + ".png");
    std::error_code ignored;
    for (int number = 2; std::filesystem::exists(path, ignored); ++number) {
        path = std::filesystem::path(dataFolder) / (stem + "-" + std::to_string(number) + ".png");
    }
    return path;
}

void saveScreenshot(const std::string& dataFolder) {
    const std::string path = screenshotPath(dataFolder).string();
    if (saveEmbeddingScreenshot(path)) {
        eng::logInfo("desktop: screenshot saved to %s", path.c_str());
    }
}

} // namespace

bool startGameInWindow(SDL_Window* window, platform::Host& host, const RunnerOptions& options,
                       const RunConditions& conditions, std::optional<Replay> replay,
                       std::function<void()> savedDataWritten) {
    EmbeddingOptions embedding;
    embedding.replay = std::move(replay);
    embedding.renderer = RendererChoice::WINDOW;
    embedding.window = window;
    embedding.audio = AudioChoice::MIXER;
    embedding.host = &host;
    embedding.start = options.start;
    embedding.invulnerable = options.invulnerable;
    embedding.savedDataWritten = std::move(savedDataWritten);
    const SurfaceSize pixels = windowPixelSize(window);
    if (startEmbedding(embedding, conditions.assetsFolder().c_str(), conditions.dataFolder().c_str(),
                       pixels.width, pixels.height) == 0) {
        eng::logError("desktop: the game did not start");
        return false;
    }
    return true;
}

WindowLoop::WindowLoop(SDL_Window* window, FullScreenSwitch& fullScreen, RunRecorder& recorder,
                       const bool& quitAsked, std::string dataFolder, std::optional<std::uint64_t> frames)
    : _window(window), _fullScreen(fullScreen), _events(window), _recorder(recorder), _quitAsked(quitAsked),
      _dataFolder(std::move(dataFolder)), _frames(frames),
      _clock(AppDelegate::FRAME_INTERVAL, MAX_TICKS_OWED), _lastCounter(SDL_GetPerformanceCounter()) {}

bool WindowLoop::step() {
    _ticksRunLastStep = 0;
    SDL_Event event;
    while (!_quitAsked && SDL_PollEvent(&event) != 0) {
        if (!obey(_events.handle(event))) {
            return false;
        }
    }
    _events.followSticks();
    const Uint64 now = SDL_GetPerformanceCounter();
    const double elapsed =
        static_cast<double>(now - _lastCounter) / static_cast<double>(SDL_GetPerformanceFrequency());
    _lastCounter = now;
    if (isMinimised()) {
        // Nothing runs while minimised, and nothing is owed when the window comes back.
        _clock.reset();
        return !_quitAsked;
    }
    // Only the last of the ticks owed is drawn: a step shows one frame, and a step that catches up after a
    // stall waits for one refresh, not one for every tick.
    const int due = _clock.advance(elapsed);
    for (int i = 0; i < due && !_quitAsked; ++i) {
        ++_ticksRunLastStep;
        if (!tick(i + 1 < due)) {
            return false;
        }
    }
    return !_quitAsked;
}

// Acts on what the window's events ask of the runner; false when they ask to leave.
bool WindowLoop::obey(RunnerCommand command) {
    switch (command) {
    case RunnerCommand::QUIT:
        return false;
    case RunnerCommand::TOGGLE_FULL_SCREEN:
        _fullScreen.toggle();
        break;
    case RunnerCommand::SCREENSHOT:
        saveScreenshot(_dataFolder);
        break;
    case RunnerCommand::NONE:
        break;
    }
    return true;
}

void WindowLoop::noteScriptedMinimise(const ScriptedEvent& scripted) {
    if (scripted.kind != ScriptedEvent::Kind::WINDOW) {
        return;
    }
    if (scripted.change == WindowChange::MINIMISE) {
        _minimisedByScript = true;
    } else if (scripted.change == WindowChange::RESTORE) {
        _minimisedByScript = false;
    }
}

// One tick: the script's events due, the frame, its record. A tick the loop catches up on after a stall
// is not drawn, unless a screenshot wants it or it is the last the run plays: the picture left on screen
// is always the last frame's. False when the run should leave.
bool WindowLoop::tick(bool catchingUp) {
    const std::uint64_t frame = _ticks + 1;
    for (const ScriptedEvent& scripted : _recorder.eventsBefore(frame)) {
        _recorder.recordDelivered(scripted);
        noteScriptedMinimise(scripted);
        for (const SDL_Event& event : windowEventsFor(scripted, _window)) {
            if (!obey(_events.handle(event))) {
                return false;
            }
        }
    }
    const bool last = _frames && frame >= *_frames;
    const bool draw = !catchingUp || last || _recorder.needsDrawing(frame);
    if (draw) {
        tavoline_frame();
    } else {
        tavoline_catch_up_frame();
    }
    _ticks = frame;
    if (!_recorder.recordFrame(frame, draw)) {
        _recordedWhole = false;
    }
    return !last;
}

} // namespace desktop
