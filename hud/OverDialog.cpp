/*
 * Fills and runs the result screen from a tagged layout whose widgets are looked up inside one
 * panel. Initialisation must come first, because it stores that panel, and the later result call
 * searches it again for each number and picture. One button table drives both the wiring and the
 * dispatch: a touch is matched by tag and becomes a call on the session the dialog is shown in.
 */
#include "hud/OverDialog.h"

#include "engine/core/BoundMethod.h"
#include "engine/ui/widgets/LoadingBar.h"
#include "engine/ui/widgets/TextAtlas.h"
#include "hud/DialogLayout.h"

#include <cstdio>
#include <string>

const char* const OverDialog::TASK_MESSAGE_IMG_NAME_FORMAT = "ui/task_%d.png";
const char* const OverDialog::TASK_FINISHED_RADIO_IMG = "ui/task_radio_1.png";
const char* const OverDialog::TASK_UNFINISHED_RADIO_IMG = "ui/task_radio_2.png";

namespace {
const DialogLayout::SessionButton BUTTONS[] = {{OverDialog::SHOP_TAG, &RunSession::goToShop},
                                               {OverDialog::PLAY_AGAIN_TAG, &RunSession::restart},
                                               {OverDialog::HOME_TAG, &RunSession::goToCover}};
} // namespace

OverDialog* OverDialog::create() { return eng::createAndInit<OverDialog>(); }

bool OverDialog::init() {
    if (!eng::Layer::init()) {
        return false;
    }
    // An unreadable layout gives a null root, which the lookups below accept without logging
    // again. Initialisation still succeeds then, with no panel and no buttons.
    eng::ui::Widget* root = DialogLayout::addTo(this, LAYOUT_FILE);
    overPanel = DialogLayout::find<eng::ui::ImageView>(root, PANEL_TAG, LAYOUT_FILE);
    for (const DialogLayout::SessionButton& button : BUTTONS) {
        eng::ui::Widget* widget =
            DialogLayout::attach(overPanel.get(), button.tag, LAYOUT_FILE,
                                 eng::bindMethod(this, &OverDialog::overDialogBtnCallback));
        if (widget && button.tag == HOME_TAG) {
            widget->setTouchEnabled(true);
        }
        // One wired button is enough to set this, and a later missing one cannot clear it.
        _hasWayOut = _hasWayOut || widget != nullptr;
        // The run is saved already: playing again loses nothing, whatever the layout puts in the middle.
        if (button.tag == PLAY_AGAIN_TAG) {
            DialogLayout::makeFirstFocus(widget);
        }
    }
    return true;
}

void OverDialog::setResultData(int bestScore, int gameScore, int gameGold, int coins, int currentTask,
                               bool isTaskFinished, int) {
    showNumber(BEST_SCORE_TAG, bestScore);
    showNumber(GAME_SCORE_TAG, gameScore);
    showNumber(GAME_GOLD_TAG, gameGold);
    showNumber(COINS_TAG, coins);
    if (auto* bar = DialogLayout::find<eng::ui::LoadingBar>(overPanel.get(), TASK_BAR_TAG, LAYOUT_FILE)) {
        // Whole percents: 7 of 15 tasks show 46.
        bar->setPercent(static_cast<float>(currentTask * 100 / TASK_COUNT));
    }
    showPicture(TASK_RADIO_TAG, isTaskFinished ? TASK_FINISHED_RADIO_IMG : TASK_UNFINISHED_RADIO_IMG);
    char message[64];
    // Task 7 gives "ui/task_7.png". The format must keep exactly one int placeholder.
    std::snprintf(message, sizeof message, TASK_MESSAGE_IMG_NAME_FORMAT, currentTask);
    showPicture(TASK_MESSAGE_TAG, message);
}

// A missing tag is logged by the lookup, while a widget of another kind is passed over silently;
// either way the other values still get shown.
void OverDialog::showNumber(int tag, int value) {
    if (auto* text = DialogLayout::find<eng::ui::TextAtlas>(overPanel.get(), tag, LAYOUT_FILE)) {
        text->setString(std::to_string(value));
    }
}

void OverDialog::showPicture(int tag, const std::string& file) {
    if (auto* picture = DialogLayout::find<eng::ui::ImageView>(overPanel.get(), tag, LAYOUT_FILE)) {
        picture->loadTexture(file);
    }
}

void OverDialog::overDialogBtnCallback(eng::ui::Widget* sender, eng::ui::TouchEventType type) {
    DialogLayout::pressSessionButton(*this, "OverDialog", BUTTONS, *sender, type,
                                     "OverDialog::overDialogBtnCallback------unknowTag!");
}
