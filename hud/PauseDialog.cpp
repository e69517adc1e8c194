/*
 * Builds the pause menu from its layout and passes a finished touch on a button to the session the
 * dialog is shown in. The same table wires the buttons and later picks the session call by tag, so
 * the two cannot disagree.
 */
#include "hud/PauseDialog.h"

#include "engine/core/BoundMethod.h"
#include "hud/DialogLayout.h"

namespace {
const DialogLayout::SessionButton BUTTONS[] = {{PauseDialog::CONTINUE_TAG, &RunSession::DoResume},
                                               {PauseDialog::RESTART_TAG, &RunSession::restart},
                                               {PauseDialog::HOME_TAG, &RunSession::goToCover}};
} // namespace

PauseDialog* PauseDialog::create() { return eng::createAndInit<PauseDialog>(); }

bool PauseDialog::init() {
    if (!eng::Layer::init()) {
        return false;
    }
    eng::ui::Widget* root = DialogLayout::addTo(this, LAYOUT_FILE);
    // Any widget kind will do as the panel, since it serves only as the root for the button
    // lookups. When it is null, nothing gets wired and initialisation still succeeds.
    eng::Node* panel = DialogLayout::findTagged(root, PANEL_TAG, LAYOUT_FILE);
    for (const DialogLayout::SessionButton& button : BUTTONS) {
        eng::ui::Widget* widget = DialogLayout::attach(
            panel, button.tag, LAYOUT_FILE, eng::bindMethod(this, &PauseDialog::pauseDialogBtnCallback));
        _hasWayOut = _hasWayOut || widget != nullptr;
        // Restart sits nearest the middle: a second jump press while paused must not lose the run.
        if (button.tag == CONTINUE_TAG) {
            DialogLayout::makeFirstFocus(widget);
        }
    }
    return true;
}

void PauseDialog::pauseDialogBtnCallback(eng::ui::Widget* sender, eng::ui::TouchEventType type) {
    DialogLayout::pressSessionButton(*this, "PauseDialog", BUTTONS, *sender, type,
                                     "PauseDialog::pauseDialogBtnCallback------unknow tag!");
}
