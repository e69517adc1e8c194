/*
 * Records a run as its starting state plus its inputs by frame. begins() takes the snapshot and
 * arms the recorder, frameRan() starts the recording once the run's scene has run a frame, note()
 * collects inputs, and ends() encodes the replay. A run that is left or stopped early goes back to
 * IDLE and yields nothing.
 */
#include "app/ReplayRecorder.h"

#include "app/GameVersion.h"
#include "app/RunningScene.h"
#include "data/ReplayFile.h"
#include "data/RunIdentity.h"
#include "data/SpriteData.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "run/GameScene.h"
#include "run/SessionOptions.h"

namespace {

// What the game queues for the next frame, rather than acting at once.
bool waitsForTheFrame(ReplayInput input) { return isTouch(input) || input == ReplayInput::BACK_KEY; }

// The frame of the run an input or the run's end takes effect in, counting the run's first frame as 1.
std::uint64_t frameOfEffect() { return eng::Director::getInstance()->getFrameOfEffect(); }

} // namespace

void ReplayRecorder::begins(const eng::Node& world) {
    SpriteData* saved = SpriteData::sharedSpriteData();
    _start = ReplayStart{
        .randomState = eng::Random::snapshot().state,
        .clock = eng::Clock::localTime(),
        .coins = saved->getCoin(),
        .shields = saved->getShellNumber(),
        .callBooks = saved->getCallBookNumber(),
        .feathers = saved->getResurgenceNumber(),
        .highScore = saved->getHighScore(),
        .firstTime = saved->getIsFirstTime(),
        .lastLoadDate = saved->getLastLoadDate(),
        .visible = eng::Director::getInstance()->getVisibleSize(),
        .settling = 0,
        .invulnerable = sessionOptions().invulnerable,
    };
    _identity = RunIdentity::current();
    // Kept only to be compared with the running session's world in frameRan.
    _world = &world;
    _scenesRun = eng::Director::getInstance()->getScenesRun();
    _events.clear();
    _waitingCount = 0;
    _waitingOverflowed = false;
    _state = State::ARMED;
}

void ReplayRecorder::note(ReplayEvent event) {
    switch (_state) {
    case State::IDLE:
        return;
    case State::ARMED:
        // The run's scene is not running yet, so an input that acts at once acts on the scene
        // before it. Only a queued one can still reach the run's first frame.
        if (!waitsForTheFrame(event.input)) {
            return;
        }
        if (_waitingCount == _waiting.size()) {
            _waitingOverflowed = true;
            return;
        }
        // Frame 0 makes the player deliver it before any of the run's frames.
        event.frame = 0;
        _waiting[_waitingCount++] = event;
        return;
    case State::RECORDING:
        if (_events.bytes().size() >= LARGEST_EVENTS) {
            stop("the run has gone on too long to keep its replay");
            return;
        }
        // With _firstFrame at 100, an input that takes effect in frame 105 is stored as 5: it is
        // due once five frames, 100 to 104, have run.
        event.frame = frameOfEffect() - _firstFrame;
        _events.append(event);
        return;
    }
}

void ReplayRecorder::frameRan() {
    const eng::Director* director = eng::Director::getInstance();
    if (_state == State::ARMED && director->getScenesRun() != _scenesRun) {
        GameScene* session = RunningScene::session();
        // Another scene, such as a transition, may run first. The recorder then stays armed and
        // waits for the next change of scene.
        if (session != nullptr && session->getMainLayer() == _world) {
            if (_waitingOverflowed) {
                stop("too many inputs came just before the run; it keeps no replay");
                return;
            }
            _state = State::RECORDING;
            _start.settling = session->getSettlingTime();
            _firstFrame = director->getFrameCount();
            _scenesRun = director->getScenesRun();
            // These go in before any input of a later frame, which keeps the events in frame
            // order.
            for (std::size_t i = 0; i < _waitingCount; ++i) {
                _events.append(_waiting[i]);
            }
        }
        _scenesRun = director->getScenesRun();
    } else if (_state == State::RECORDING && director->getScenesRun() != _scenesRun) {
        // Left through the pause dialog: no score, so nothing to keep.
        _state = State::IDLE;
    }
    // The frame that just ran has used up its queued inputs, so they must not be carried into the
    // run by a later one.
    _waitingCount = 0;
}

std::optional<std::string> ReplayRecorder::ends(int score) {
    if (_state != State::RECORDING) {
        return std::nullopt;
    }
    _state = State::IDLE;
    Replay replay;
    replay.identity = _identity;
    replay.build = buildIdentity();
    replay.start = _start;
    // Both ends count: from frame 100 to an end in frame 105 makes 6 frames.
    replay.frames = frameOfEffect() - _firstFrame + 1;
    replay.finalScore = score;
    replay.events = _events.bytes();
    replay.eventCount = _events.count();
    return ReplayFile::encode(replay);
}

void ReplayRecorder::stop(const char* why) {
    eng::logWarning("replays: %s", why);
    // ends() now answers nothing for this run, and noting stays off until the next begins().
    _state = State::IDLE;
}
