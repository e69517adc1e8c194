/*
 * Builds a modal layer that dims the scene, centres one picture on it and places a close button
 * near the picture's bottom edge. showOn adds the panel under a fixed tag and shownOn finds it by
 * that tag, so the scene's own child list is the only record of whether a page is up. The close
 * button and the Back key both end in close(), which takes the panel off its parent.
 */
#include "promo/HostPagePanel.h"

#include "engine/core/BoundMethod.h"
#include "engine/core/Director.h"
#include "engine/input/InputDispatcher.h"
#include "engine/input/TouchListener.h"
#include "engine/render/Sprite.h"
#include "engine/ui/widgets/Button.h"

namespace {

const char* pictureOf(_HostPage page) {
    switch (page) {
    case HOST_PAGE_PRIVACY:
        return HostPagePanel::PRIVACY_PICTURE;
    case HOST_PAGE_AGREEMENT:
        return HostPagePanel::AGREEMENT_PICTURE;
    case HOST_PAGE_PROMOTION:
        break;
    }
    // Reached for the promotion page and for a value outside the enumeration, so the caller gets a
    // picture name in every case.
    return HostPagePanel::PROMOTION_PICTURE;
}

// The close button sits this far above the page's bottom edge, on the page.
constexpr float CLOSE_BUTTON_RAISE = 46;

} // namespace

// A request made while a page is up is dropped even when it names a different page; the first has
// to be closed before another can show.
void HostPagePanel::showOn(eng::Scene* scene, _HostPage page) {
    if (scene == nullptr || shownOn(scene) != nullptr) {
        return;
    }
    if (HostPagePanel* panel = HostPagePanel::create(page)) {
        scene->addChild(panel, Z_ORDER, PANEL_TAG);
    }
}

HostPagePanel* HostPagePanel::shownOn(eng::Scene* scene) {
    // The cast gives null when no child carries the tag and also when the child that carries it is
    // of another type.
    return scene != nullptr ? dynamic_cast<HostPagePanel*>(scene->getChildByTag(PANEL_TAG)) : nullptr;
}

HostPagePanel* HostPagePanel::create(_HostPage page) { return eng::createAndInit<HostPagePanel>(page); }

bool HostPagePanel::init(_HostPage shownPage) {
    if (!eng::ColorLayer::init(eng::Color4B{0, 0, 0, DIM_OPACITY})) {
        return false;
    }
    page = shownPage;
    setModal(true);
    setSettlingTime(SETTLING_SECONDS);
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    const eng::Vec2 middle{visible.width / 2, visible.height / 2};
    // A missing picture leaves the close button on the dimmed screen: the page can still be closed.
    float pageHeight = 0;
    if (eng::Sprite* picture = eng::Sprite::create(pictureOf(page))) {
        picture->setPosition(middle);
        addChild(picture);
        pageHeight = picture->getContentSize().height;
    }
    eng::ui::Button* closeButton = eng::ui::Button::create(CLOSE_PICTURE, CLOSE_PRESSED_PICTURE);
    closeButton->setTag(CLOSE_TAG);
    closeButton->setFocusName("close");
    // With a visible height of 640 and a picture 400 high, the button's y is 320 - 200 + 46 = 166.
    // Without a picture it is 320 + 46 = 366, a little above the middle.
    closeButton->setPosition(middle.x, middle.y - pageHeight / 2 + CLOSE_BUTTON_RAISE);
    closeButton->addTouchEventListener(eng::bindMethod(this, &HostPagePanel::closeBtnCallback));
    addChild(closeButton, 1);

    // Whatever the page does not take, nothing beneath it gets.
    setTouchEnabled(true);
    eng::TouchListener* touches = eng::TouchListener::create();
    touches->setSwallowTouches(true);
    touches->onBegan = eng::bindMethod(this, &HostPagePanel::onTouchBegan);
    eng::InputDispatcher::getInstance()->addTouchListener(touches, this);
    eng::KeyListener* keys = eng::KeyListener::create();
    keys->setSwallowKeys(true);
    keys->onKeyReleased = eng::bindMethod(this, &HostPagePanel::onKeyReleased);
    eng::InputDispatcher::getInstance()->addKeyListener(keys, this);
    return true;
}

void HostPagePanel::closeBtnCallback(eng::ui::Widget* sender, eng::ui::TouchEventType type) {
    if (type == eng::ui::TouchEventType::Ended && sender->getTag() == CLOSE_TAG) {
        close();
    }
}

void HostPagePanel::onKeyReleased(eng::KeyCode key) {
    if (key == eng::KeyCode::Back) {
        close();
    }
}

// Both callers make this their last step: removal can release the panel, so no member should be
// used after it.
void HostPagePanel::close() { removeFromParent(); }
