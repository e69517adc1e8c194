/*
 * Decides where each input and frame goes. While _watch is set, an input is handed to the watch or
 * dropped; otherwise play() notes it with the recorder and delivers it. frame() is where a watch
 * the player leaves is ended and one asked for is started, so neither happens in the middle of an
 * input.
 */
#include "app/InputRouter.h"

#include "app/InputDelivery.h"
#include "engine/core/Director.h"
#include "frontend/RankListUI.h"

namespace {
// Set by the constructor and cleared by the destructor, so only one router may live at a time.
InputRouter* currentRouter = nullptr;

// The frame is left at 0 because the recorder fills in its own copy and delivery does not read it.
ReplayEvent input(ReplayInput kind, int value = 0) { return {0, kind, value, {}}; }

ReplayInput touchInput(eng::TouchPhase phase) {
    switch (phase) {
    case eng::TouchPhase::Began:
        return ReplayInput::TOUCH_BEGAN;
    case eng::TouchPhase::Moved:
        return ReplayInput::TOUCH_MOVED;
    case eng::TouchPhase::Ended:
        return ReplayInput::TOUCH_ENDED;
    case eng::TouchPhase::Cancelled:
        return ReplayInput::TOUCH_CANCELLED;
    }
    return ReplayInput::TOUCH_CANCELLED;
}
} // namespace

InputRouter* InputRouter::current() { return currentRouter; }

InputRouter::InputRouter() {
    currentRouter = this;
    RunRecording::install(this);
}

InputRouter::~InputRouter() {
    // The watch goes while this router is still current and installed; left to the destruction of
    // the members, it would go after both were undone.
    _watch.reset();
    RunRecording::install(nullptr);
    currentRouter = nullptr;
}

bool InputRouter::play(const ReplayEvent& event) {
    // Noted first, because an input that ended the run as it was delivered would find the recorder
    // idle afterwards.
    _recorder.note(event);
    return InputDelivery::deliver(event);
}

void InputRouter::touch(eng::TouchPhase phase, int id, eng::Vec2 windowPixels) {
    if (_watch) {
        _watch->touch(phase, windowPixels);
        return;
    }
    // A touch that begins in the bars reaches nothing.
    const std::optional<eng::Vec2> at = eng::InputDispatcher::getInstance()->locateTouch(phase, windowPixels);
    if (!at) {
        return;
    }
    // The event carries the place locateTouch gave, not window pixels, so a replay needs no window
    // to deliver it.
    play({0, touchInput(phase), id, *at});
}

void InputRouter::backKey() {
    if (_watch) {
        _watch->leave();
        return;
    }
    play(input(ReplayInput::BACK_KEY));
}

bool InputRouter::focusMove(int direction) {
    if (_watch) {
        // The watch's buttons take every focus key: none may reach the run as a jump.
        _watch->focusMove(direction);
        return true;
    }
    return play(input(ReplayInput::FOCUS_MOVE, direction));
}

bool InputRouter::focusPress() {
    if (_watch) {
        _watch->focusPress();
        return true;
    }
    return play(input(ReplayInput::FOCUS_PRESS));
}

bool InputRouter::pauseKey() {
    if (_watch) {
        _watch->togglePause();
        return true;
    }
    return play(input(ReplayInput::PAUSE_KEY));
}

void InputRouter::padKey(int key) {
    // A watched run takes no jump and no call book from the player.
    if (!_watch) {
        play(input(ReplayInput::PAD_KEY, key));
    }
}

void InputRouter::showHelp(int value) {
    if (!_watch) {
        play(input(ReplayInput::SHOW_HELP, value));
    }
}

void InputRouter::attentionLost() {
    if (_watch) {
        // togglePause would resume a watch that is already paused.
        if (!_watch->isPaused()) {
            _watch->togglePause();
        }
        return;
    }
    play(input(ReplayInput::ATTENTION_LOST));
}

void InputRouter::heroDies() {
    if (!_watch) {
        play(input(ReplayInput::HERO_DIES));
    }
}

void InputRouter::frame(bool draw) {
    if (_watch && _watch->isLeaving()) {
        endWatch();
    }
    if (_watchAsked) {
        // The old watch must be gone before the new one starts. Assigning alone would build the
        // new one first, and the old one would then put its settings back over it.
        _watch.reset();
        _watch = ReplayWatch::start(std::move(_watchAsked->replay), _watchAsked->look);
        _watchAsked.reset();
    }
    // The start may have failed and left no watch; the frame then runs the current scene as usual.
    if (_watch) {
        _watch->frame(draw);
    } else if (draw) {
        eng::Director::getInstance()->drawFrame();
    } else {
        eng::Director::getInstance()->updateFrame();
    }
    _recorder.frameRan();
}

void InputRouter::watch(Replay replay, ReplayWatch::Look look) {
    // A second request before the next frame replaces the first.
    _watchAsked = WatchAsked{std::move(replay), look};
}

void InputRouter::endWatch() {
    // The player's own saved data is back before the rank list reads it.
    _watch.reset();
    eng::Director::getInstance()->replaceScene([] { return static_cast<eng::Scene*>(RankListUI::create()); });
}

void InputRouter::begins(const eng::Node& world) {
    // A watched run is not recorded again.
    if (!_watch) {
        _recorder.begins(world);
    }
}

std::optional<std::string> InputRouter::ends(int score) {
    if (_watch) {
        _watch->runEnded(score);
        return std::nullopt;
    }
    return _recorder.ends(score);
}
