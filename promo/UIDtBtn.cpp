/*
 * Offers a rocking button at the right edge of a scene, gated by a date, and sends its tap to the
 * host. The open day, the package type and today's date are statics shared by all instances.
 * PopDating fills them before it creates the layer, because init() reads them to decide whether to
 * build the button and which picture it wears.
 */
#include "promo/UIDtBtn.h"

#include "engine/actions/Actions.h"
#include "engine/core/BoundMethod.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/services/Audio.h"
#include "engine/ui/Focusable.h"
#include "engine/ui/widgets/Button.h"
#include "platform/CommonUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

int UIDtBtn::openDay = -1;
int UIDtBtn::today = 0;
int UIDtBtn::packageType = -1;

namespace {

const char* pictureFor(int packageType) {
    switch (packageType) {
    case 1:
        return UIDtBtn::TYPE_1_PICTURE;
    case 2:
        return UIDtBtn::TYPE_2_PICTURE;
    default:
        return UIDtBtn::DEFAULT_PICTURE;
    }
}

constexpr float ROCK_DEGREES = 30;
// The least distance of its centre from the right edge.
constexpr float EDGE_DISTANCE = 60;

// How far in from the right edge the centre of a button of `size` stands, so that, turned as far as it
// rocks, it and its focus frame stay on the screen.
float inFromTheEdge(const eng::Size& size) {
    const float outset = eng::Focusable::FRAME_OUTSET;
    const float turn = ROCK_DEGREES * std::numbers::pi_v<float> / 180;
    // Half the width of the upright box around the turned rectangle. Before the outset is added, a
    // 120 by 80 button reaches 60 * 0.866 + 40 * 0.5 = 71.96, which rounds up to 72 and gives 73
    // with the spare unit, so EDGE_DISTANCE no longer decides.
    const float reach =
        (size.width / 2 + outset) * std::cos(turn) + (size.height / 2 + outset) * std::sin(turn);
    return std::max(EDGE_DISTANCE, std::ceil(reach) + 1);
}

// Year, month and day in that order make number order the same as date order: within one year,
// January 31 ends in 0131 and February 1 in 0201. Text that does not start with a number would
// give 0.
int todayAsNumber() {
    const std::string date = eng::Clock::formatLocal("%Y%m%d");
    return static_cast<int>(std::strtol(date.c_str(), nullptr, 10));
}

} // namespace

void UIDtBtn::PopDating(eng::Scene* scene) {
    getShowTime();
    getPkgType();
    today = todayAsNumber();
    // The open day itself counts: the button shows when the two numbers are equal.
    if (today >= openDay) {
        if (UIDtBtn* button = UIDtBtn::create()) {
            scene->addChild(button, LAYER_Z_ORDER);
        }
    }
}

void UIDtBtn::getShowTime() {
    // A negative value means not asked yet, so a host that answers with a negative number is asked
    // again at the next offer.
    if (openDay < 0) {
        openDay = CommonUtils::getOpenday();
    }
}

void UIDtBtn::getPkgType() {
    if (packageType < 0) {
        packageType = CommonUtils::getPkgType();
    }
}

void UIDtBtn::disableExitDialog(int flag) { CommonUtils::disableExitDialog(flag); }

// The date needs no reset here, since PopDating reads it again before comparing it.
void UIDtBtn::forgetHostAnswers() {
    openDay = -1;
    packageType = -1;
}

UIDtBtn* UIDtBtn::create() { return eng::createAndInit<UIDtBtn>(); }

bool UIDtBtn::init() {
    if (!eng::Layer::init()) {
        return false;
    }
    // PopDating has made this test already; here it covers a layer made directly through create().
    if (today < openDay) {
        return true;
    }
    const char* picture = pictureFor(packageType);
    eng::ui::Button* button = eng::ui::Button::create(picture, picture);
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    button->setPosition(visible.width - inFromTheEdge(button->getContentSize()), visible.height / 2);
    button->setTag(BUTTON_TAG);
    button->setFocusName("more");
    button->addTouchEventListener(eng::bindMethod(this, &UIDtBtn::BtnClickCallBack));
    addChild(button, BUTTON_Z_ORDER);
    // The angles are absolute, so the swing does not drift. Once under way, each turn covers 60
    // degrees in 1.4 s, and a full swing takes 2.8 s.
    button->runAction(eng::RepeatForever::create(eng::Sequence::create(
        {eng::RotateTo::create(1.4f, ROCK_DEGREES), eng::RotateTo::create(1.4f, -ROCK_DEGREES)})));
    return true;
}

void UIDtBtn::BtnClickCallBack(eng::ui::Widget* sender, eng::ui::TouchEventType type) {
    if (type != eng::ui::TouchEventType::Ended || sender->getTag() != BUTTON_TAG) {
        return;
    }
    disableExitDialog(1);
    eng::Audio::getInstance().stopBackgroundMusic();
    CommonUtils::showApp(PROMOTION_PAGE);
}
