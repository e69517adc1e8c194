#pragma once
// A replay being watched: its run played again in the run's own scene, built as it was built then (the
// random sequence, the date and time, the player's holdings and standing, the screen's shape), with the
// recorded inputs in their frames and none of the player's. The player's input goes to the watch's own
// buttons (hud/ReplayOverlay.h): pause, 1x / 2x / 4x, and Back to the rank list at any time; the pause key
// pauses, the back key goes back. Nothing the run does reaches the player's saved data (a stand-in takes
// its place, SpriteData::standInFor) or the host's adverts (AdvertFreeHost); the watch puts back all it
// fixed when it goes.
//
// Bare (the headless check of `tavoline --replay`), nothing shows over the run and it plays at 1x: its
// frames are the recorded run's, and it tells whether the run ended as its replay says.

#include "app/AdvertFreeHost.h"
#include "app/ReplayPlayer.h"
#include "data/Replay.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/RefPtr.h"
#include "engine/input/InputDispatcher.h"
#include "hud/ReplayOverlay.h"
#include "run/SessionOptions.h"

#include <memory>
#include <optional>
#include <string>

class ReplayWatch {
public:
    enum class Look { SHOWN, BARE };
    static constexpr int SPEEDS[] = {1, 2, 4};

    // Fixes the run's conditions and asks for its session, which runs from the next frame; null (logged)
    // when it cannot be made, with everything put back.
    static std::unique_ptr<ReplayWatch> start(Replay replay, Look look);
    ~ReplayWatch();
    ReplayWatch(const ReplayWatch&) = delete;
    ReplayWatch& operator=(const ReplayWatch&) = delete;

    // The embedder's frame: as many of the run's frames as the speed says (none while paused or once the
    // run is over), the last of them drawn when `draw`; a frozen run is drawn again.
    void frame(bool draw);

    // The player's input.
    void touch(eng::TouchPhase phase, eng::Vec2 windowPixels);
    void focusMove(int direction);
    void focusPress();
    void togglePause();
    // Back to the rank list: the watch ends before the next frame (InputRouter).
    void leave() { _leaving = true; }
    bool isLeaving() const { return _leaving; }

    // The replayed run is over, with `score`.
    void runEnded(int score);
    bool isOver() const { return _player.hasRunEveryFrame(); }
    // Whether the run ended on the frame and with the score its replay says; `why` says how not.
    bool endedAsRecorded(std::string& why) const;

    bool isPaused() const { return _paused; }
    int speed() const { return _speed; }
    const Replay& replay() const { return _replay; }

private:
    ReplayWatch(Replay replay, Look look);
    void press(ReplayOverlay::Control control);
    void restoreSceneSettling();
    void showState();

    Replay _replay;
    ReplayPlayer _player;
    Look _look;
    // What the watch fixed, to put back.
    eng::Random::Snapshot _random;
    eng::Clock::Snapshot _clock;
    SessionOptions _sessionOptions;
    // The director's settling time for new screens, until the run's session has taken its own.
    std::optional<float> _sceneSettling;
    AdvertFreeHost _host;
    eng::RefPtr<ReplayOverlay> _overlay;
    std::optional<ReplayOverlay::Control> _held;
    int _speed = 1;
    bool _paused = false;
    bool _leaving = false;
    struct Ending {
        std::uint64_t frames = 0;
        int score = 0;
    };
    std::optional<Ending> _ending;
};
