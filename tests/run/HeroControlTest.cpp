/*
 * Steps a real run frame by frame and checks how the heroine jumps, lands and carries her shield.
 * Input comes either as queued touches, which the next frame handles, or by calling controlHero()
 * directly, which acts at once. After each step the tests read her state and position, the effect
 * nodes by tag and the recorded sound calls. Cases in a loop each call start() again, and their
 * sound counts hold for that run alone.
 */
#include "data/EncrytionUtil.h"
#include "data/SpriteData.h"
#include "engine/input/InputDispatcher.h"
#include "engine/services/SettingsStore.h"
#include "tests/support/HudAssets.h"
#include "tests/support/RunTest.h"

namespace {

// At 60 frames a second. An even number, so the top of an arc falls exactly on frame 24.
constexpr int JUMP_FRAMES = 48; // 0.8 s

class HeroControlTest : public testsupport::RunTest {
protected:
    // With the HUD's assets too: a pause needs its dialog, or the run goes on.
    static void SetUpTestSuite() {
        // This function hides the base's static one of the same name, so the base setup runs only
        // because it is called here.
        RunTest::SetUpTestSuite();
        testsupport::writeHudAssets(assetsFolder()->path());
    }

    MainLayer& world() { return *scenario().world(); }
    HeroSprite& hero() { return *world().getHero(); }

    // A tap anywhere on the screen, handled in the next frame.
    void tapAndStep() {
        // Both ends of the touch are queued before the one step, so a single frame sees the whole
        // tap.
        eng::InputDispatcher* input = eng::InputDispatcher::getInstance();
        input->queueTouchBegan(1, {480, 270});
        input->queueTouchEnded(1, {480, 270});
        scenario().step();
    }
    int jumpSounds() { return scenario().audio().timesCalled("playEffect music/jump.ogg"); }
    int landSounds() { return scenario().audio().timesCalled("playEffect music/land.ogg"); }
};

TEST_F(HeroControlTest, ThreeQuickTapsGiveAJumpAndADoubleJumpAndNothingMore) {
    start();
    scenario().step(20); // the run takes taps once it has settled, 0.3 s after it shows
    tapAndStep();
    EXPECT_EQ(hero().getHeroState(), HERO_JUMP_ONE);
    tapAndStep();
    EXPECT_EQ(hero().getHeroState(), HERO_JUMP_TWO);
    // Kept to show at the end that she had really left the run spot; without that, the landing
    // check could pass for a heroine who never moved.
    const eng::Vec2 inTheAir = hero().getPosition();
    tapAndStep();
    EXPECT_EQ(hero().getHeroState(), HERO_JUMP_TWO);
    EXPECT_EQ(jumpSounds(), 2);

    // The double jump lands on the run spot 0.8 s after it began (two of its frames have passed), with one
    // landing sound.
    scenario().step(JUMP_FRAMES - 3);
    // The second tap's frame, the third tap's and these 45 make 47 frames of the double jump, so
    // the next step is its 48th and last.
    EXPECT_EQ(hero().getHeroState(), HERO_JUMP_TWO);
    scenario().step();
    EXPECT_EQ(hero().getHeroState(), HERO_RUN);
    EXPECT_EQ(hero().getPosition(), MainLayer::heroPosition);
    EXPECT_EQ(landSounds(), 1);
    EXPECT_NE(inTheAir, MainLayer::heroPosition);
}

TEST_F(HeroControlTest, TheHeroineAlwaysLandsOnHerRunSpotAfterPointEightSeconds) {
    // The first jump hops 130 units; a double jump makes a new 150-unit arc from wherever she is towards
    // her run spot: halfway through it she is 150 above the middle of that line.
    struct Case {
        const char* name;
        int doubleJumpAfter; // frames into the first jump; 0: none
    };
    const Case cases[] = {
        {"single jump", 0},
        {"double jump at once", 1},
        {"double jump at the top", JUMP_FRAMES / 2},
        {"double jump just before landing", JUMP_FRAMES - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        // Called before the first step, so frame 1 of the loop is also the jump's first frame.
        world().controlHero();
        const eng::Vec2 spot = MainLayer::heroPosition;
        int landingFrame = JUMP_FRAMES;
        float doubleJumpStart = 0;
        // landingFrame can grow inside the loop, and the bound with it. The 30 extra frames check
        // that she stays down on the spot.
        for (int frame = 1; frame <= landingFrame + 30; ++frame) {
            if (c.doubleJumpAfter != 0 && frame == c.doubleJumpAfter + 1) {
                doubleJumpStart = hero().getPositionY();
                world().controlHero();
                // The second arc takes its full time from where it starts: begun after 24 frames
                // it lands at 24 + 48 = 72, begun after 47 at 95.
                landingFrame = c.doubleJumpAfter + JUMP_FRAMES;
            }
            scenario().step();
            if (c.doubleJumpAfter == 0 && frame == JUMP_FRAMES / 2) {
                EXPECT_NEAR(hero().getPositionY(), spot.y + 130, 0.01);
            }
            if (c.doubleJumpAfter != 0 && frame == c.doubleJumpAfter + JUMP_FRAMES / 2) {
                // For the double jump at the top: she starts it at 165 + 130 = 295, so halfway she
                // is at (295 + 165) / 2 + 150 = 380.
                EXPECT_NEAR(hero().getPositionY(), (doubleJumpStart + spot.y) / 2 + 150, 0.01);
            }
            if (frame < landingFrame) {
                ASSERT_NE(hero().getHeroState(), HERO_RUN) << "frame " << frame;
            } else {
                ASSERT_EQ(hero().getHeroState(), HERO_RUN) << "frame " << frame;
                ASSERT_EQ(hero().getPosition(), spot) << "frame " << frame;
            }
        }
        // One sound for a double jump too: the first jump's own landing must not happen, even when
        // it was one frame away.
        EXPECT_EQ(landSounds(), 1);
        // She runs again: the run animation changes her frame.
        const eng::Rect shown = hero().getTextureRect();
        scenario().step(3);
        EXPECT_NE(hero().getTextureRect(), shown);
    }
}

TEST_F(HeroControlTest, JumpPuffsShowAtTheRunSpotAndInTheAirThenLeave) {
    start();
    world().controlHero();
    eng::Node* first = world().getChildByTag(100);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getPosition(), MainLayer::heroPosition);
    EXPECT_EQ(first->getLocalZOrder(), 1);
    // Long enough for the puff's 10 frames, yet short of the 48 of the jump, so the next
    // controlHero() still finds her in the air.
    scenario().step(20);
    EXPECT_EQ(world().getChildByTag(100), nullptr); // two frames of 1/12 s, then gone

    world().controlHero();
    eng::Node* second = world().getChildByTag(101);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getPosition(), hero().getPosition());
    EXPECT_GT(second->getPositionY(), MainLayer::heroPosition.y);
    scenario().step(20);
    EXPECT_EQ(world().getChildByTag(101), nullptr);
}

TEST_F(HeroControlTest, NoJumpDuringASuperForm) {
    start();
    hero().setHeroState(HERO_CRAZY);
    tapAndStep();
    EXPECT_EQ(hero().getHeroState(), HERO_CRAZY);
    EXPECT_EQ(jumpSounds(), 0);
    EXPECT_EQ(world().getChildByTag(100), nullptr);
}

TEST_F(HeroControlTest, NoJumpWhileTheRunIsPaused) {
    start();
    scenario().session()->DoPause();
    tapAndStep();
    EXPECT_EQ(hero().getHeroState(), HERO_RUN);
}

TEST_F(HeroControlTest, ARunSpendsOneSavedShield) {
    struct Case {
        const char* name;
        int saved;
        int left;
        bool protectedFromTheStart;
    };
    const Case cases[] = {{"three shields", 3, 2, true}, {"one shield", 1, 0, true}, {"none", 0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Static so that the lambda can read it without a capture. It is assigned separately
        // because a static's initialiser would run for the first case only.
        static int saved;
        saved = c.saved;
        start([] {
            SpriteData::sharedSpriteData()->setShellNumber(saved);
            SpriteData::sharedSpriteData()->flush();
        });
        EXPECT_EQ(SpriteData::sharedSpriteData()->getShellNumber(), c.left);
        // Reads the settings store itself, so the spent shield must have been written and not just
        // counted down in memory.
        EXPECT_EQ(eng::SettingsStore::getInstance().getStringForKey("shellNumber"),
                  EncrytionUtil::encrytInt(c.left));
        EXPECT_EQ(hero().getIsProtected(), c.protectedFromTheStart);
        eng::Sprite* shield = world().getShield().getShield();
        EXPECT_EQ(shield != nullptr, c.protectedFromTheStart);
        EXPECT_EQ(scenario().audio().timesCalled("playEffect music/shell_on.ogg"),
                  c.protectedFromTheStart ? 1 : 0);
        if (shield) {
            EXPECT_EQ(shield->getParent(), &hero());
            EXPECT_TRUE(shield->isVisible());
            // The frame keeps it centred on her, in her space.
            shield->setPosition(0, 0);
            // The shield was moved to her corner first, so only this frame's update can bring it
            // back to the centre.
            scenario().step();
            EXPECT_EQ(shield->getPosition(),
                      eng::Vec2(hero().getContentSize().width / 2, hero().getContentSize().height / 2));
        }
    }
}

TEST_F(HeroControlTest, TheShieldOfASuperFormIsCarriedButNotShown) {
    start();
    hero().setHeroState(HERO_CRAZY);
    world().runShell();
    EXPECT_TRUE(hero().getIsProtected());
    EXPECT_FALSE(world().getShield().getShield()->isVisible());
}

} // namespace
