#include "hud/ControlLayer.h"

ControlLayer* ControlLayer::create() { return eng::createAndInit<ControlLayer>(); }

void ControlLayer::setScore(int) {}

void ControlLayer::setProcess(int) {}
