/*
 * Turns one ReplayEvent into its effect on the game. Touches and the back key are queued in the
 * input dispatcher; the other inputs act during the call, on the focus or on whatever scene is
 * running then. The event's frame is not read here, so the caller must deliver at the right
 * moment, as ReplayPlayer does by counting frames.
 */
#include "app/InputDelivery.h"

#include "app/PadKeys.h"
#include "app/RunningScene.h"
#include "engine/input/InputDispatcher.h"
#include "engine/ui/KeyFocus.h"
#include "frontend/CoverScene.h"
#include "hud/ControlLayer.h"
#include "platform/Embedding.h"
#include "run/MainLayer.h"

namespace InputDelivery {

namespace {

eng::TouchPhase phaseOf(ReplayInput input) {
    switch (input) {
    case ReplayInput::TOUCH_BEGAN:
        return eng::TouchPhase::Began;
    case ReplayInput::TOUCH_MOVED:
        return eng::TouchPhase::Moved;
    case ReplayInput::TOUCH_ENDED:
        return eng::TouchPhase::Ended;
    // Stands for TOUCH_CANCELLED; deliver passes only the four touch kinds.
    default:
        return eng::TouchPhase::Cancelled;
    }
}

eng::FocusDirection directionOf(int direction) {
    switch (direction) {
    case TAVOLINE_FOCUS_LEFT:
        return eng::FocusDirection::Left;
    case TAVOLINE_FOCUS_RIGHT:
        return eng::FocusDirection::Right;
    case TAVOLINE_FOCUS_UP:
        return eng::FocusDirection::Up;
    // Any value other than left, right and up counts as down.
    default:
        return eng::FocusDirection::Down;
    }
}

void padKey(int key) {
    // On the cover any key closes the pad help.
    if (auto* cover = dynamic_cast<CoverScene*>(RunningScene::get())) {
        cover->closeHelp();
        return;
    }
    GameScene* session = RunningScene::sessionInPlay();
    // With no run in play the key is dropped, not kept for later.
    if (session == nullptr) {
        return;
    }
    switch (key) {
    case PAD_KEY_JUMP:
        session->getMainLayer()->controlHero();
        break;
    case PAD_KEY_CALL_BOOK:
        // The HUD counts the books and rests its button, so the key uses a book the way the button does.
        session->getControlLayer()->doKillAll();
        break;
    default:
        break;
    }
}

void showHelp(int value) {
    // Only the cover shows the pad help; on any other scene the call does nothing.
    if (auto* cover = dynamic_cast<CoverScene*>(RunningScene::get())) {
        cover->showHelp(value);
    }
}

} // namespace

bool deliver(const ReplayEvent& event) {
    switch (event.input) {
    case ReplayInput::TOUCH_BEGAN:
    case ReplayInput::TOUCH_MOVED:
    case ReplayInput::TOUCH_ENDED:
    case ReplayInput::TOUCH_CANCELLED:
        // For a touch, the event's value is the touch's id.
        eng::InputDispatcher::getInstance()->queueTouchAt(phaseOf(event.input), event.value, event.location);
        return false;
    case ReplayInput::PAD_KEY:
        padKey(event.value);
        return false;
    case ReplayInput::SHOW_HELP:
        showHelp(event.value);
        return false;
    case ReplayInput::BACK_KEY:
        eng::InputDispatcher::getInstance()->queueKeyReleased(eng::KeyCode::Back);
        return false;
    case ReplayInput::FOCUS_MOVE:
        return eng::KeyFocus::move(directionOf(event.value));
    case ReplayInput::FOCUS_PRESS:
        return eng::KeyFocus::press();
    case ReplayInput::PAUSE_KEY: {
        // Asks for session() where the cases below ask for sessionInPlay(), because this key must
        // also reach a paused run to resume it. Without a run the answer is false.
        GameScene* session = RunningScene::session();
        return session != nullptr && session->pauseOrResume();
    }
    case ReplayInput::ATTENTION_LOST:
        // Unlike the pause key this only ever pauses, so losing attention cannot set a paused run
        // going again.
        if (GameScene* session = RunningScene::sessionInPlay()) {
            session->DoPause();
        }
        return false;
    case ReplayInput::HERO_DIES:
        if (GameScene* session = RunningScene::sessionInPlay()) {
            session->getMainLayer()->startDying();
        }
        return false;
    }
    return false;
}

} // namespace InputDelivery
