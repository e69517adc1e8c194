#pragma once
// The steps of a game in a window: the window's events, then the ticks the real time owes, each tick
// with the input script's events due, the frame and its record. The desktop runner calls step() in a
// loop of its own and sleeps between; the browser calls it once an animation frame.

#include "data/Replay.h"
#include "desktop/FrameClock.h"
#include "desktop/FullScreenSwitch.h"
#include "desktop/InputScript.h"
#include "desktop/RunConditions.h"
#include "desktop/RunRecorder.h"
#include "desktop/WindowEvents.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <SDL.h>
#include <string>

namespace platform {
class Host;
}

namespace desktop {

// Starts the game in `window` at its size: drawn into it, with the audio device, `host` answering (both
// borrowed for the game's life), the first scene and the folders the options and conditions give, or the
// replay `replay` (desktop/ReplayRun.h) in place of the first scene. `savedDataWritten` is called after
// every flush that wrote the saved data. False when the game did not start (logged).
bool startGameInWindow(SDL_Window* window, platform::Host& host, const RunnerOptions& options,
                       const RunConditions& conditions, std::optional<Replay> replay = std::nullopt,
                       std::function<void()> savedDataWritten = {});

class WindowLoop {
public:
    // All borrowed. The game has started in `window`; F11 switches `fullScreen`; `quitAsked` is set by the
    // host when the game asks to leave; screenshots (F12) go into `dataFolder`; `frames` ends the run after
    // that many ticks.
    WindowLoop(SDL_Window* window, FullScreenSwitch& fullScreen, RunRecorder& recorder, const bool& quitAsked,
               std::string dataFolder, std::optional<std::uint64_t> frames);

    // One step; false when the run should leave (the window closed, the game asked, `frames` ran).
    bool step();
    // The window is minimised: no tick runs until it comes back. A minimise from the input script does not
    // stop the ticks (the game stops all the same), or the script would never reach its own restore.
    bool isMinimised() const { return _events.isMinimised() && !_minimisedByScript; }
    // How many ticks the last step ran.
    int ticksRunLastStep() const { return _ticksRunLastStep; }
    double secondsToNextTick() const { return _clock.secondsToNextTick(); }
    std::uint64_t ticks() const { return _ticks; }
    // False when a frame's record (a screenshot) could not be written.
    bool recordedWhole() const { return _recordedWhole; }

private:
    bool obey(RunnerCommand command);
    bool tick(bool catchingUp);
    void noteScriptedMinimise(const ScriptedEvent& scripted);

    SDL_Window* _window;
    FullScreenSwitch& _fullScreen;
    WindowEvents _events;
    RunRecorder& _recorder;
    const bool& _quitAsked;
    std::string _dataFolder;
    std::optional<std::uint64_t> _frames;
    FrameClock _clock;
    Uint64 _lastCounter;
    std::uint64_t _ticks = 0;
    int _ticksRunLastStep = 0;
    bool _recordedWhole = true;
    bool _minimisedByScript = false;
};

} // namespace desktop
