#include "hud/PauseDialog.h"

#include "engine/core/Log.h"
#include "hud/DialogLayout.h"
#include "hud/RunSession.h"

PauseDialog* PauseDialog::create() { return eng::createAndInit<PauseDialog>(); }

bool PauseDialog::init() {
    if (!eng::Layer::init()) {
        return false;
    }
    eng::ui::Widget* root = DialogLayout::addTo(this, LAYOUT_FILE);
    eng::Node* panel = DialogLayout::findTagged(root, PANEL_TAG, LAYOUT_FILE);
    for (int tag : {CONTINUE_TAG, RESTART_TAG, HOME_TAG}) {
        const eng::ui::Widget* button = DialogLayout::attach(
            panel, tag, LAYOUT_FILE, [this](eng::ui::Widget* sender, eng::ui::TouchEventType type) {
                pauseDialogBtnCallback(sender, type);
            });
        _hasWayOut = _hasWayOut || button != nullptr;
    }
    return true;
}

void PauseDialog::pauseDialogBtnCallback(eng::ui::Widget* sender, eng::ui::TouchEventType type) {
    if (type != eng::ui::TouchEventType::Ended) {
        return;
    }
    RunSession* session = RunSession::of(*this, "PauseDialog");
    if (!session) {
        return;
    }
    switch (sender->getTag()) {
    case CONTINUE_TAG:
        session->DoResume();
        break;
    case RESTART_TAG:
        session->restart();
        break;
    case HOME_TAG:
        session->goToCover();
        break;
    default:
        eng::logWarning("PauseDialog::pauseDialogBtnCallback------unknow tag!");
        break;
    }
}
