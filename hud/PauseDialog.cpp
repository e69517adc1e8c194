#include "hud/PauseDialog.h"

#include "engine/core/Log.h"
#include "hud/DialogLayout.h"
#include "hud/RunExits.h"
#include "run/GameScene.h"

PauseDialog* PauseDialog::create() { return eng::createAndInit<PauseDialog>(); }

bool PauseDialog::init() {
    if (!eng::Layer::init()) {
        return false;
    }
    eng::ui::Widget* root = DialogLayout::addTo(this, LAYOUT_FILE);
    eng::Node* panel = DialogLayout::findTagged(root, PANEL_TAG, LAYOUT_FILE);
    for (int tag : {CONTINUE_TAG, RESTART_TAG, HOME_TAG}) {
        DialogLayout::attach(panel, tag, LAYOUT_FILE,
                             [this](eng::ui::Widget* sender, eng::ui::TouchEventType type) {
                                 pauseDialogBtnCallback(sender, type);
                             });
    }
    return true;
}

void PauseDialog::pauseDialogBtnCallback(eng::ui::Widget* sender, eng::ui::TouchEventType type) {
    if (type != eng::ui::TouchEventType::Ended) {
        return;
    }
    auto* session = dynamic_cast<GameScene*>(getParent());
    switch (sender->getTag()) {
    case CONTINUE_TAG:
        if (session) {
            session->DoResume();
        }
        break;
    case RESTART_TAG:
        if (session) {
            session->restart();
        }
        break;
    case HOME_TAG:
        RunExits::goToCover();
        break;
    default:
        eng::logWarning("PauseDialog::pauseDialogBtnCallback------unknow tag!");
        break;
    }
}
