#include "frontend/RankListUI.h"

#include "data/SpriteData.h"
#include "engine/ui/widgets/LayoutReader.h"
#include "engine/ui/widgets/ListView.h"

RankListUI* RankListUI::create() { return eng::createAndInit<RankListUI>(); }

bool RankListUI::init() {
    if (!BaseUIScene::init()) {
        return false;
    }
    if (eng::ui::Widget* layout = eng::ui::LayoutReader::load(LAYOUT_FILE)) {
        addChild(layout);
        SpriteData::AddNodeX(layout, 1.0f);
        layout->addChild(eng::ui::ListView::create());
    }
    return true;
}
