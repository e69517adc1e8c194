#include "frontend/HelpUI.h"

HelpUI* HelpUI::create() { return eng::createAndInit<HelpUI>(); }

bool HelpUI::init() {
    if (!BaseUIScene::init()) {
        return false;
    }
    addScreenLayout(LAYOUT_FILE);
    return true;
}
