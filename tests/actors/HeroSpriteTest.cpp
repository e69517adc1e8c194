/*
 * Tests the heroine's hit box, jumps, rides and animations, each on a heroine made for the test
 * and placed in a running world. Time passes only through scenario().step(), at 60 frames a
 * second, so lengths in seconds become exact frame counts. Most tests step to just before an
 * expected change, check that it has not come, then take the last frame. The tables give every
 * case a name, which a failure message repeats.
 */
#include "actors/HeroSprite.h"

#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "tests/support/RunTest.h"

namespace {

class HeroSpriteTest : public testsupport::RunTest {
protected:
    // The runs are long enough for the field to reach her; what they test is not the fights.
    HeroSpriteTest() { keepHeroUnhurt(); }

    // A heroine of her own on the run layer, at her run spot.
    HeroSprite& makeHero() {
        HeroSprite* hero = HeroSprite::create();
        scenario().world()->addChild(hero, 1);
        hero->setRealPosition();
        return *hero;
    }
    // Compares with the cache's own frame object, so it tells which picture is on show and not
    // just whether two look alike.
    bool shows(eng::Sprite& sprite, const char* frame) {
        return sprite.getSpriteFrame() == eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
    }
};

TEST_F(HeroSpriteTest, HitBoxIsTheFrontHalfFromHerFeetWhateverHerScaleOrState) {
    start();
    HeroSprite& hero = makeHero(); // 80 x 100
    struct Case {
        const char* name;
        eng::Vec2 position;
        float scale;
        _HeroState state;
    };
    const Case cases[] = {
        {"running", {192, 75}, 1, HERO_RUN},
        {"in the air", {192, 205}, 1, HERO_JUMP_ONE},
        {"mirrored and scaled in a ride", {480, 300}, -1.5f, HERO_CRAZY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hero.setPosition(c.position);
        hero.setScale(c.scale);
        hero.setHeroState(c.state);
        // Her picture is 80 x 100: the box starts at her centre line, is 40 wide, begins 50 below
        // her centre and is two thirds of her height. At (192, 75) that is x 192, y 25, 40 wide
        // and about 66.7 high. Scaling by -1.5 must neither flip nor stretch it.
        const eng::Rect expected(c.position.x, c.position.y - 50, 40, 100 * 2.0f / 3);
        EXPECT_EQ(hero.boundingBox(), expected);
        EXPECT_EQ(hero.collisionRect, expected);
    }
}

// The only ways up are from the run to the first jump and from there to the double jump. The other
// six cases must keep the state, make no sound and leave her current action alone.
TEST_F(HeroSpriteTest, EachJumpStartsOnlyFromItsOwnStateAndAnIgnoredOneChangesNothing) {
    start();
    HeroSprite& hero = makeHero();
    struct Case {
        const char* name;
        _HeroState from;
        void (HeroSprite::*jump)();
        _HeroState to;
    };
    const Case cases[] = {
        {"jump from the run", HERO_RUN, &HeroSprite::jump, HERO_JUMP_ONE},
        {"jump in the first jump", HERO_JUMP_ONE, &HeroSprite::jump, HERO_JUMP_ONE},
        {"jump in the double jump", HERO_JUMP_TWO, &HeroSprite::jump, HERO_JUMP_TWO},
        {"jump in a super form", HERO_CRAZY, &HeroSprite::jump, HERO_CRAZY},
        {"double jump from the run", HERO_RUN, &HeroSprite::jumpTwo, HERO_RUN},
        {"double jump in the first jump", HERO_JUMP_ONE, &HeroSprite::jumpTwo, HERO_JUMP_TWO},
        {"double jump in the double jump", HERO_JUMP_TWO, &HeroSprite::jumpTwo, HERO_JUMP_TWO},
        {"double jump in a super form", HERO_CRAZY, &HeroSprite::jumpTwo, HERO_CRAZY},
    };
    constexpr int WHAT_SHE_DOES = 7; // the tag of an action standing for her ride or her jump
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hero.stopAllActions();
        hero.setHeroState(c.from);
        // Stands in for whatever she is doing. No frame is stepped in this test, so it can
        // disappear only if the jump itself stops it.
        hero.runAction(eng::DelayTime::create(10))->setTag(WHAT_SHE_DOES);
        // The audio count runs on through all cases, so each case compares with the count before
        // its own jump.
        const int sounds = scenario().audio().timesCalled("playEffect music/jump.ogg");
        (hero.*c.jump)();
        EXPECT_EQ(hero.getHeroState(), c.to);
        // Every jump that is accepted in the table changes the state, so a difference between the
        // two is enough to tell that one took place.
        const bool jumped = c.from != c.to;
        EXPECT_EQ(scenario().audio().timesCalled("playEffect music/jump.ogg") - sounds, jumped ? 1 : 0);
        EXPECT_EQ(hero.getActionByTag(WHAT_SHE_DOES) == nullptr, jumped) << "a jump stops what she did";
    }
}

TEST_F(HeroSpriteTest, DeerRideLiftsHerForSixSecondsThenLandsHer) {
    start();
    HeroSprite& hero = makeHero();
    hero.runAction(hero.crazyDeer());
    EXPECT_EQ(hero.getHeroState(), HERO_CRAZY);
    // The lift of 20 is there as soon as the ride is started, before any frame has passed.
    EXPECT_EQ(hero.getPosition(), MainLayer::heroPosition + eng::Vec2(0, 20));
    // Six seconds are 360 frames. After 359 she must still be riding, and the next one lands her
    // at her run spot.
    scenario().step(359);
    EXPECT_EQ(hero.getHeroState(), HERO_CRAZY);
    scenario().step();
    EXPECT_EQ(hero.getHeroState(), HERO_RUN);
    EXPECT_EQ(hero.getPosition(), MainLayer::heroPosition);
}

TEST_F(HeroSpriteTest, BeetleRideFliesHerUpAcrossAndBack) {
    start();
    HeroSprite& hero = makeHero();
    hero.runAction(hero.crazyBeetle());
    struct Checkpoint {
        int frame;
        eng::Vec2 position;
    };
    // Frames are counted from the start of the ride. She reaches the top at 120, is still there at
    // 150, has come down to the right end of the ground by 240 and is back at her run spot by 360.
    const Checkpoint course[] = {
        {120, {480, MainLayer::leftUp.y + 50}}, // 0.5 s wait, 1.5 s flight up
        {150, {480, MainLayer::leftUp.y + 50}},
        {240, MainLayer::rightDown},
        {360, MainLayer::heroPosition},
    };
    int done = 0;
    for (const Checkpoint& checkpoint : course) {
        // Steps only the difference from the last checkpoint: 120, 30, 90 and 120 frames.
        scenario().step(checkpoint.frame - done);
        done = checkpoint.frame;
        // The flight adds up many small fractions, so the position is compared within 0.01 and not
        // exactly.
        EXPECT_NEAR(hero.getPositionX(), checkpoint.position.x, 0.01) << "frame " << done;
        EXPECT_NEAR(hero.getPositionY(), checkpoint.position.y, 0.01) << "frame " << done;
    }
    EXPECT_EQ(hero.getHeroState(), HERO_RUN);
}

TEST_F(HeroSpriteTest, OneShotAnimationsStopOnTheirLastFrame) {
    start();
    HeroSprite& hero = makeHero();
    struct Case {
        const char* name;
        eng::FiniteTimeAction* (HeroSprite::*action)();
        const char* lastFrame;
        int frames; // at 60 frames a second
    };
    // The frame counts are whole lengths, repeats included: the angry animation takes 200 / 8 = 25
    // frames a round. The show runs backwards, so it ends on picture 01, while the disappearance
    // ends on picture 12.
    const Case cases[] = {
        {"dying", &HeroSprite::getDyingAction, "supermandead0009.png", 25},
        {"double jump", &HeroSprite::getJumpTwoAction, "jumptwo6.png", 30},
        {"super light", &HeroSprite::getSuperLight, "superLight7.png", 70},
        {"show (in reverse)", &HeroSprite::getPrincessShow, "princessShow01.png", 60},
        {"disappear", &HeroSprite::getPrincessDis, "princessShow12.png", 60},
        {"angry, eight times", &HeroSprite::getSuperPrincess2, "heroAngry5.png", 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the case before may have left, so that only this animation sets her
        // picture.
        hero.stopAllActions();
        eng::FiniteTimeAction* action = (hero.*c.action)();
        hero.runAction(action);
        scenario().step(c.frames - 1);
        EXPECT_FALSE(action->isDone());
        scenario().step();
        EXPECT_TRUE(shows(hero, c.lastFrame));
        scenario().step(30);
        EXPECT_TRUE(shows(hero, c.lastFrame));
    }
}

TEST_F(HeroSpriteTest, RunningLoopsItsTenFramesForever) {
    start();
    HeroSprite& hero = makeHero();
    hero.run();
    scenario().step(27); // nine frames of 0.05 s
    EXPECT_TRUE(shows(hero, "supermanrun10.png"));
    // The first 3 frames complete the round of 30, and 600 more are exactly 20 rounds, so picture
    // 01 must be on show again.
    scenario().step(3 + 600);
    EXPECT_TRUE(shows(hero, "supermanrun01.png"));
    EXPECT_EQ(hero.getNumberOfRunningActions(), 1u);
}

// Creation depends on the first running picture; without it the caller gets null and has to check
// for it.
TEST_F(HeroSpriteTest, NoHeroineWithoutHerFirstFrame) {
    start();
    eng::SpriteFrameCache::getInstance()->removeSpriteFrameByName("supermanrun01.png");
    EXPECT_EQ(HeroSprite::create(), nullptr);
}

} // namespace
