/*
 * Hangs a shield picture on the heroine as her child and sets or clears her protected flag with
 * it; the flag is set even when the picture could not be made, so every method copes with a null
 * _shield.
 */
#include "run/HeroShield.h"

#include "engine/actions/Actions.h"
#include "engine/services/Audio.h"

namespace {
// In the node's own space, as a child's position needs: a size of 80 by 100 gives (40, 50).
eng::Vec2 centreOf(const eng::Node& node) {
    const eng::Size size = node.getContentSize();
    return {size.width / 2, size.height / 2};
}
} // namespace

void HeroShield::runShell() {
    _shield = eng::Sprite::createWithSpriteFrameName("sheld.png");
    if (_shield) {
        _shield->setAnchorPoint({0.5f, 0.5f});
        // The pulse takes 0.4 + 0.4 = 0.8 seconds, the same as one full turn below, so the two
        // stay in step.
        _shield->runAction(eng::RepeatForever::create(
            eng::Sequence::create({eng::ScaleTo::create(0.4f, 1.4f), eng::ScaleTo::create(0.4f, 1.0f)})));
        _shield->runAction(eng::RepeatForever::create(eng::RotateBy::create(0.8f, 360)));
        if (_hero->getHeroState() == HERO_CRAZY) {
            _shield->setVisible(false); // carried but not shown in a super form
        }
        _shield->setPosition(centreOf(*_hero));
        _hero->addChild(_shield.get());
    }
    _hero->setIsProtected(true);
    eng::Audio::getInstance().playEffect("music/shell_on.ogg");
}

void HeroShield::centre() {
    if (_shield) {
        _shield->setPosition(centreOf(*_hero));
    }
}

void HeroShield::breakOff() {
    // The shield pays even when its picture could not be shown.
    eng::Audio::getInstance().playEffect("music/shell_off.ogg");
    if (_shield) {
        _hero->removeChild(_shield.get(), true);
        // From here centre(), hide() and showAgain() do nothing until runShell() makes a new
        // picture.
        _shield = nullptr;
    }
    _hero->setIsProtected(false);
}

void HeroShield::hide() {
    if (_shield && _hero->getIsProtected()) {
        _shield->setVisible(false);
    }
}

void HeroShield::showAgain() {
    if (_shield && _hero->getIsProtected()) {
        _shield->setVisible(true);
        _shield->setPosition(centreOf(*_hero));
    }
}
