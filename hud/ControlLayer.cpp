#include "hud/ControlLayer.h"

#include <string>

ControlLayer* ControlLayer::create() { return eng::createAndInit<ControlLayer>(); }

bool ControlLayer::init() {
    if (!eng::Layer::init()) {
        return false;
    }
    setScore(eng::CharMapLabel::create("0", "gameIcon/score.png", 14, 22, '0'));
    setProcessNum(eng::CharMapLabel::create("0", "gameIcon/progress_digit.png", 14, 22, '0'));
    return true;
}

void ControlLayer::setScore(int score) { _score->setString(std::to_string(score)); }

void ControlLayer::setProcess(int percent) { _processNum->setString(std::to_string(percent)); }
