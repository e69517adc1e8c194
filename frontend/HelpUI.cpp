#include "frontend/HelpUI.h"

#include "engine/ui/widgets/LayoutReader.h"

HelpUI* HelpUI::create() { return eng::createAndInit<HelpUI>(); }

bool HelpUI::init() {
    if (!BaseUIScene::init()) {
        return false;
    }
    if (eng::ui::Widget* layout = eng::ui::LayoutReader::load(LAYOUT_FILE)) {
        addChild(layout);
    }
    return true;
}
