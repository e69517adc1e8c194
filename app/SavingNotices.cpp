/*
 * Polls the settings store's saving state each update and turns each change from the last state
 * seen into a notice. That state starts as SAVING, so a copy that saves from the start shows
 * nothing.
 */
#include "app/SavingNotices.h"

#include <utility>

SavingNotices* SavingNotices::create() { return eng::createAndInit<SavingNotices>(); }

void SavingNotices::update(float dt) {
    NoticeLayer::update(dt);
    const eng::SavingState now = eng::SettingsStore::getInstance().savingState();
    if (now == _seen) {
        return;
    }
    const eng::SavingState before = std::exchange(_seen, now);
    // Leaving NOT_SAVING takes the mark away even when no notice follows, as on a change straight
    // to SAVING.
    if (now != eng::SavingState::NOT_SAVING) {
        hideMark();
    }
    switch (now) {
    case eng::SavingState::FAILING:
        show(SAVE_FAILED_PICTURE, SAVE_FAILED_SECONDS);
        break;
    case eng::SavingState::NOT_SAVING:
        show(NOT_SAVING_PICTURE, NOT_SAVING_SECONDS);
        showMark(NOT_SAVING_MARK);
        break;
    case eng::SavingState::SAVING:
        // Back from a failure; a new start that saves again says nothing.
        if (before == eng::SavingState::FAILING) {
            show(SAVE_WORKS_PICTURE, SAVE_WORKS_SECONDS);
        }
        break;
    }
}
