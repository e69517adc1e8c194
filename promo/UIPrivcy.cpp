/*
 * Builds one or two buttons at the right edge of a scene and passes their taps to the host. Each
 * init() asks the host whether the second button is wanted and keeps the answer in a static shared
 * by all instances; only an answer of exactly 1 builds it.
 */
#include "promo/UIPrivcy.h"

#include "engine/core/BoundMethod.h"
#include "engine/core/Director.h"
#include "engine/ui/widgets/Button.h"
#include "platform/CommonUtils.h"
#include "promo/UIDtBtn.h"

#include <cstdio>

int UIPrivcy::showAgent = 1;

void UIPrivcy::PopPriv(eng::Scene* scene, int picture) {
    if (UIPrivcy* buttons = UIPrivcy::create(picture)) {
        scene->addChild(buttons, LAYER_Z_ORDER);
    }
}

void UIPrivcy::getShowAgent() { showAgent = CommonUtils::isShowCommAgent(); }

void UIPrivcy::showPrivcyDlg(int page) { CommonUtils::showPrivcyDlg(page); }

UIPrivcy* UIPrivcy::create(int picture) { return eng::createAndInit<UIPrivcy>(picture); }

bool UIPrivcy::init(int picture) {
    if (!eng::Layer::init()) {
        return false;
    }
    const float width = eng::Director::getInstance()->getVisibleSize().width;
    // Picture 3 becomes "gmore/pr3.png". The longest int takes 11 characters, so the name needs at
    // most 8 + 11 + 4 and the closing null, 24 bytes of the 32.
    char privacy[32];
    std::snprintf(privacy, sizeof privacy, PRIVACY_PICTURE_FORMAT, picture);
    addButton(privacy, PRIVACY_TAG, "privacy", {width, 30});
    getShowAgent();
    if (showAgent == 1) {
        // Each package type other than 1, including the -1 of a host not asked yet, gets the plain
        // agreement picture.
        addButton(UIDtBtn::getPackageType() == 1 ? TYPE_1_AGREEMENT_PICTURE : AGREEMENT_PICTURE,
                  AGREEMENT_TAG, "agreement", {width - 60, 100});
    }
    return true;
}

// Both buttons share one handler, which tells them apart by tag alone, so a new button needs its
// own tag and its own case there.
void UIPrivcy::addButton(const char* picture, int tag, const char* focusName, eng::Vec2 position) {
    eng::ui::Button* button = eng::ui::Button::create(picture, picture);
    button->setPosition(position);
    button->setTag(tag);
    button->setFocusName(focusName);
    button->addTouchEventListener(eng::bindMethod(this, &UIPrivcy::BtnClickCallBack));
    addChild(button, BUTTON_Z_ORDER);
}

void UIPrivcy::BtnClickCallBack(eng::ui::Widget* sender, eng::ui::TouchEventType type) {
    if (type != eng::ui::TouchEventType::Ended) {
        return;
    }
    switch (sender->getTag()) {
    case PRIVACY_TAG:
        showPrivcyDlg(1);
        break;
    case AGREEMENT_TAG:
        CommonUtils::showCommAgent(0);
        break;
    default:
        break;
    }
}
