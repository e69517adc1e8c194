/*
 * Plays a recorded run inside the live game. Construction snapshots the global random state, clock
 * and session options and overrides them with the replay's, and destruction puts the snapshots
 * back. The session is requested only after that, so it is built under the recorded conditions.
 * From then on frame() drives the run: the replay player delivers the inputs that are due, the
 * director runs one frame, and the player counts it. Touches and focus keys meet in press(), and
 * showState() passes pause, speed and end to the overlay.
 */
#include "app/ReplayWatch.h"

#include "data/SoundSetting.h"
#include "data/SpriteData.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/ui/NoticeLayer.h"
#include "platform/Embedding.h"
#include "run/NewGameSession.h"
#include "run/SessionOptions.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {
eng::Director& director() { return *eng::Director::getInstance(); }

constexpr int UNDER_NOTICES = -1;
} // namespace

std::unique_ptr<ReplayWatch> ReplayWatch::start(Replay replay, Look look) {
    // With another change already pending, the check after replaceScene could not tell this
    // request from that one.
    if (director().isSceneChangePending()) {
        eng::logWarning("replays: another screen is on its way; the replay does not start");
        return nullptr;
    }
    std::unique_ptr<ReplayWatch> watch(new ReplayWatch(std::move(replay), look));
    // Read from the watch, since the argument has been moved from.
    const ReplayStart& start = watch->_replay.start;
    director().replaceScene([] { return static_cast<eng::Scene*>(newGameSession()); }, start.visible);
    // Nothing was pending before, so a pending change here is this session's. Returning null
    // destroys the watch, and its destructor undoes what the constructor fixed.
    if (!director().isSceneChangePending()) {
        eng::logError("replays: the replayed run's session could not be made");
        return nullptr;
    }
    return watch;
}

// The snapshots are taken in the initializer list, before the body overrides the same state; taken
// later, they would hold the replay's values.
ReplayWatch::ReplayWatch(Replay replay, Look look)
    : _replay(std::move(replay)), _player(_replay), _look(look), _random(eng::Random::snapshot()),
      _clock(eng::Clock::snapshot()), _sessionOptions(sessionOptions()) {
    const ReplayStart& start = _replay.start;
    SpriteData::standInFor(start);
    eng::Random::fixState(start.randomState);
    eng::Clock::fixLocal(start.clock);
    setSessionOptions({.invulnerable = start.invulnerable});
    // The session settles as the recorded one did: a run opened as the first screen did not.
    _sceneSettling = director().getSceneSettlingTime();
    director().setSceneSettlingTime(start.settling);
    if (_look == Look::SHOWN) {
        _overlay = ReplayOverlay::create(start.visible);
        // Over the run, under the notices the game shows over every screen, which stand above its strip.
        if (eng::Node* notices = director().getOverlay()) {
            notices->addChild(_overlay.get(), UNDER_NOTICES);
            if (auto* layer = dynamic_cast<eng::NoticeLayer*>(notices)) {
                layer->setBottomTaken(ReplayOverlay::STRIP_HEIGHT);
            }
        } else {
            director().setOverlay(_overlay.get());
        }
    }
}

ReplayWatch::~ReplayWatch() {
    // Still has something to put back when the watch goes before its first frame has run.
    restoreSceneSettling();
    if (_overlay && director().getOverlay() == _overlay.get()) {
        director().setOverlay(nullptr);
    } else if (_overlay) {
        // The parent has to be asked for before removeFromParent detaches the overlay from it.
        if (auto* layer = dynamic_cast<eng::NoticeLayer*>(_overlay->getParent())) {
            layer->setBottomTaken(0);
        }
        _overlay->removeFromParent();
    }
    setSessionOptions(_sessionOptions);
    eng::Clock::restore(_clock);
    eng::Random::restore(_random);
    SpriteData::endStandIn();
    SoundSetting::apply();
}

void ReplayWatch::frame(bool draw) {
    if (!director().isAnimating()) {
        return;
    }
    const int frames = _paused || isOver() ? 0 : _speed;
    // Testing isOver() before each frame keeps a higher speed from running past the end: a replay
    // of 10 frames at 4x runs 4, 4 and then 2.
    for (int i = 0; i < frames && !isOver(); ++i) {
        _player.deliverDue();
        // The frame a run ends in is drawn, whatever the speed.
        const bool last = i + 1 == frames || _player.framesRun() + 1 == _replay.frames;
        if (draw && last) {
            director().drawFrame();
        } else {
            director().updateFrame();
        }
        // Counted only once the frame has run, so during a frame framesRun() is still one short of
        // it.
        _player.frameRan();
        restoreSceneSettling();
    }
    if (frames == 0 && draw) {
        director().redrawFrame();
    }
    // Holds only in the call that ran the last frame, because later calls have frames at 0.
    if (frames > 0 && isOver()) {
        showState();
    }
}

void ReplayWatch::restoreSceneSettling() {
    if (_sceneSettling) {
        director().setSceneSettlingTime(*_sceneSettling);
        _sceneSettling.reset();
    }
}

// During the tenth frame framesRun() is 9, so the ending is stored as frame 10. A second call
// would replace the first ending.
void ReplayWatch::runEnded(int score) {
    // A run ends in the frame that is running, or, ended by a key between frames, in the next.
    _ending = Ending{_player.framesRun() + 1, score};
}

// Frame and score must both match, so the right score one frame late still fails. `why` is written
// only when the result is false.
bool ReplayWatch::endedAsRecorded(std::string& why) const {
    const std::string recorded =
        "frame " + std::to_string(_replay.frames) + " with score " + std::to_string(_replay.finalScore);
    if (!_ending) {
        why = "the run did not end; its replay ends it in " + recorded;
        return false;
    }
    if (_ending->frames != _replay.frames || _ending->score != _replay.finalScore) {
        why = "the run ended in frame " + std::to_string(_ending->frames) + " with score " +
              std::to_string(_ending->score) + "; its replay ends it in " + recorded;
        return false;
    }
    return true;
}

void ReplayWatch::touch(eng::TouchPhase phase, eng::Vec2 windowPixels) {
    if (!_overlay) {
        return;
    }
    const std::optional<eng::Vec2> at = eng::InputDispatcher::getInstance()->locateTouch(phase, windowPixels);
    const std::optional<ReplayOverlay::Control> on = at ? _overlay->controlAt(*at) : std::nullopt;
    switch (phase) {
    case eng::TouchPhase::Began:
        _held = on;
        break;
    case eng::TouchPhase::Moved:
        break;
    case eng::TouchPhase::Ended: {
        // A button acts when the touch that began on it ends on it.
        const std::optional<ReplayOverlay::Control> released = std::exchange(_held, std::nullopt);
        // Two empty optionals compare equal, so without the first test a touch that began and
        // ended off the buttons would dereference an empty one.
        if (released && released == on) {
            press(*released);
        }
        break;
    }
    case eng::TouchPhase::Cancelled:
        _held.reset();
        break;
    }
    // The highlight goes while the touch is off the button it began on and returns when it slides
    // back. After an end or a cancel _held is empty, which clears it.
    _overlay->showHeld(_held && _held == on ? _held : std::nullopt);
}

void ReplayWatch::focusMove(int direction) {
    if (_overlay) {
        _overlay->moveFocus(direction);
    }
}

void ReplayWatch::focusPress() {
    if (!_overlay) {
        return;
    }
    // Like the screens' focus: a press before any key has shown it only shows it.
    if (const std::optional<ReplayOverlay::Control> focused = _overlay->focused()) {
        press(*focused);
    } else {
        _overlay->moveFocus(TAVOLINE_FOCUS_RIGHT);
    }
}

void ReplayWatch::togglePause() {
    if (!isOver()) {
        _paused = !_paused;
        showState();
    }
}

void ReplayWatch::press(ReplayOverlay::Control control) {
    switch (control) {
    case ReplayOverlay::Control::PAUSE:
        togglePause();
        break;
    case ReplayOverlay::Control::SPEED: {
        // _speed starts at 1 and changes only here, to entries of SPEEDS, so the search finds it.
        // Presses go 1, 2, 4 and, with nothing after 4, back to 1.
        const int* at = std::find(std::begin(SPEEDS), std::end(SPEEDS), _speed);
        _speed = at + 1 < std::end(SPEEDS) ? *(at + 1) : SPEEDS[0];
        showState();
        break;
    }
    case ReplayOverlay::Control::BACK:
        leave();
        break;
    }
}

void ReplayWatch::showState() {
    if (_overlay) {
        _overlay->show(_paused, _speed, isOver());
    }
}
