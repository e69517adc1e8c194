/*
 * Covers the screen with a modal, dimmed picture and turns a touch or the back key into a request
 * to close. The layer never removes itself: both inputs end in one call to its parent, which
 * decides what closing means.
 */
#include "hud/PadHelpLayer.h"

#include "engine/core/BoundMethod.h"
#include "engine/core/Director.h"
#include "engine/input/InputDispatcher.h"
#include "engine/input/TouchListener.h"
#include "engine/render/Sprite.h"
#include "hud/PadHelpOwner.h"

PadHelpLayer* PadHelpLayer::create() { return eng::createAndInit<PadHelpLayer>(); }

bool PadHelpLayer::init() {
    if (!eng::ColorLayer::init(eng::Color4B{0, 0, 0, DIM_OPACITY})) {
        return false;
    }
    // Modal without buttons: while it shows, the focus keys reach nothing beneath it.
    setModal(true);
    // Without the picture the dimmed layer still appears and can still be closed.
    if (eng::Sprite* help = eng::Sprite::create("padHelp.png")) {
        // The middle of the visible area, which is the design size's middle only on a 16:9 screen.
        const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
        help->setPosition(visible.width / 2, visible.height / 2);
        addChild(help);
    }
    setTouchEnabled(true);
    eng::TouchListener* listener = eng::TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onBegan = eng::bindMethod(this, &PadHelpLayer::onTouchBegan);
    eng::InputDispatcher::getInstance()->addTouchListener(listener, this);
    eng::KeyListener* keys = eng::KeyListener::create();
    keys->setSwallowKeys(true);
    keys->onKeyReleased = eng::bindMethod(this, &PadHelpLayer::onKeyReleased);
    eng::InputDispatcher::getInstance()->addKeyListener(keys, this);
    return true;
}

bool PadHelpLayer::onTouchBegan(eng::Touch*) {
    askOwnerToClose();
    return true;
}

void PadHelpLayer::onKeyReleased(eng::KeyCode key) {
    if (key == eng::KeyCode::Back) {
        askOwnerToClose();
    }
}

// The owner must be the direct parent. With no parent, or one that is not a PadHelpOwner, the cast
// gives null and the request is dropped. The callers touch no member afterwards.
void PadHelpLayer::askOwnerToClose() {
    if (auto* owner = dynamic_cast<PadHelpOwner*>(getParent())) {
        owner->closeHelp();
    }
}
