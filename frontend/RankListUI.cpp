#include "frontend/RankListUI.h"

#include "data/SpriteData.h"
#include "engine/ui/widgets/ListView.h"

RankListUI* RankListUI::create() { return eng::createAndInit<RankListUI>(); }

bool RankListUI::init() {
    if (!BaseUIScene::init()) {
        return false;
    }
    if (eng::ui::Widget* layout = addScreenLayout(LAYOUT_FILE)) {
        SpriteData::AddNodeX(layout, 1.0f);
        layout->addChild(eng::ui::ListView::create());
    }
    return true;
}
