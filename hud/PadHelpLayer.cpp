#include "hud/PadHelpLayer.h"

#include "actors/RunGeometry.h"
#include "engine/input/InputDispatcher.h"
#include "engine/input/TouchListener.h"
#include "engine/render/Sprite.h"
#include "hud/PadHelpOwner.h"

PadHelpLayer* PadHelpLayer::create() { return eng::createAndInit<PadHelpLayer>(); }

bool PadHelpLayer::init() {
    if (!eng::ColorLayer::init(eng::Color4B{0, 0, 0, DIM_OPACITY})) {
        return false;
    }
    if (eng::Sprite* help = eng::Sprite::create("padHelp.png")) {
        help->setPosition(RunGeometry::DESIGN_WIDTH / 2, RunGeometry::DESIGN_HEIGHT / 2);
        addChild(help);
    }
    setTouchEnabled(true);
    eng::TouchListener* listener = eng::TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onBegan = [this](eng::Touch* touch) { return onTouchBegan(touch); };
    eng::InputDispatcher::getInstance()->addTouchListener(listener, this);
    return true;
}

bool PadHelpLayer::onTouchBegan(eng::Touch*) {
    if (auto* owner = dynamic_cast<PadHelpOwner*>(getParent())) {
        owner->closeHelp();
    }
    return true;
}
