/*
 * Plays each short effect sprite once through its stored action and checks the first picture, the
 * exact frame on which it ends, and that the last picture stays. A table drives one test through
 * all four effects; make() hides their different types behind a pair of sprite and action. A
 * second test covers creation without the first picture.
 */
#include "actors/Bomb.h"
#include "actors/CollectCoin.h"
#include "actors/JumpOneAir.h"
#include "actors/JumpTwoAir.h"
#include "engine/render/SpriteFrameCache.h"
#include "tests/support/RunTest.h"

#include <utility>

namespace {

class EffectSpriteTest : public testsupport::RunTest {};

using Made = std::pair<eng::Sprite*, eng::FiniteTimeAction*>;

// A new effect with its stored action.
template <class Effect, eng::FiniteTimeAction* (Effect::*storedAction)()> Made make() {
    // A failed creation gives a null pair instead of a call on null, so the test can report it
    // through its check of the sprite.
    Effect* effect = Effect::create();
    return {effect, effect ? (effect->*storedAction)() : nullptr};
}

TEST_F(EffectSpriteTest, EachEffectPlaysOnceAndStaysOnItsLastFrame) {
    struct Case {
        const char* name;
        Made (*make)();
        const char* firstFrame;
        const char* lastFrame;
        int frames; // at 60 frames a second
    };
    // An action ends on the first whole frame at or after its length: 0.5625 s x 60 = 33.75 gives
    // 34, and 0.6875 s x 60 = 41.25 gives 42.
    const Case cases[] = {
        {"bomb", make<Bomb, &Bomb::getBombAction>, "bomb1.png", "bomb9.png", 34}, // 0.5625 s
        {"coin burst", make<CollectCoin, &CollectCoin::getCoinAction>, "collectcoin01.png",
         "collectcoin11.png", 42}, // 0.6875 s
        {"first-jump puff", make<JumpOneAir, &JumpOneAir::getJumpOneAirAction>, "jumponeair1.png",
         "jumponeair2.png", 10},
        {"double-jump puff", make<JumpTwoAir, &JumpTwoAir::getJumpTwoAirAction>, "jumptwoair1.png",
         "jumptwoair2.png", 10},
    };
    start();
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto [sprite, action] = c.make();
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getSpriteFrame(), frames->getSpriteFrameByName(c.firstFrame));
        scenario().world()->addChild(sprite);
        sprite->runAction(action);
        // One frame short of the end the action must still be running, and the next frame must
        // finish it. This pins the length from both sides.
        scenario().step(c.frames - 1);
        EXPECT_FALSE(action->isDone());
        scenario().step();
        EXPECT_EQ(sprite->getSpriteFrame(), frames->getSpriteFrameByName(c.lastFrame));
        EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
        // Another second shows that nothing restores the first picture or removes it after the
        // end.
        scenario().step(60);
        EXPECT_EQ(sprite->getSpriteFrame(), frames->getSpriteFrameByName(c.lastFrame));
    }
}

TEST_F(EffectSpriteTest, AnEffectWithoutItsFirstFrameIsNotMade) {
    start();
    eng::SpriteFrameCache::getInstance()->removeSpriteFrameByName("bomb1.png");
    EXPECT_EQ(Bomb::create(), nullptr);
}

} // namespace
