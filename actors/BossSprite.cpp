/*
 * Turns a boss's hits, red flash and death into actions run on the sprite itself, with the pose
 * and last move left to the subclass.
 */
#include "actors/BossSprite.h"

#include "actors/BossSquare.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"

namespace {
constexpr float FLASH_SECONDS = 0.2f;
} // namespace

// Can go below zero: 2 off a boss with 1 left gives -1, still beaten.
void BossSprite::beAttacked(int damage) { _hp -= damage; }

eng::Rect BossSprite::getCollisionRect() { return bosssquare::around(getPosition()); }

void BossSprite::flash() {
    runAction(eng::Sequence::create({eng::CallFuncN::create(this, &BossSprite::changeColor),
                                     eng::DelayTime::create(FLASH_SECONDS),
                                     eng::CallFuncN::create(this, &BossSprite::reverseColor)}));
}

void BossSprite::changeColor(eng::Node* node) { node->setColor(eng::Color3B::red()); }

void BossSprite::reverseColor(eng::Node* node) { node->setColor(eng::Color3B::white()); }

void BossSprite::die() {
    // Has to come first: it drops the rest of a show with its cues, and after poseForDeath() it
    // would stop the animation started there.
    stopAllActions();
    poseForDeath();
    _cues.beaten(*this);
    runAction(eng::Sequence::create({deathMove(), eng::CallFuncN::create(_cues.deathMoveEnded)}));
}
