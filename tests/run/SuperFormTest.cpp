// Kill streaks and the super forms three counted kills of a kind start, frame by frame.

#include "tests/run/CombatTestFixture.h"

#include <functional>

namespace {

class SuperFormTest : public CombatTest {
protected:
    // A kill from the air at her run spot (a light ball is taken running, as it never hurts).
    void jumpOnto(MonsterSprite* monster) {
        holdState(monster->getMonsterType() == MONSTER_LIGHT_BALL ? HERO_RUN : HERO_JUMP_ONE);
        putOnHer(monster);
        step();
    }
    const eng::Sprite* icon(int which) {
        return world().getCombat().getKillIcons()[static_cast<std::size_t>(which - 1)];
    }
    std::vector<bool> iconsShown() {
        return {icon(1)->isVisible(), icon(2)->isVisible(), icon(3)->isVisible()};
    }
    // Frames until she runs again, at most `limit`.
    int framesUntilSheRuns(int limit) {
        for (int frames = 1; frames <= limit; ++frames) {
            step();
            if (hero().getHeroState() != HERO_CRAZY) {
                return frames;
            }
        }
        return -1;
    }
};

Deer* darkDeer() {
    Deer* deer = Deer::create();
    deer->blackWalk();
    return deer;
}

TEST_F(SuperFormTest, AStreakCountsCountedKillsOfOneKindAndAnotherKindStartsItAgain) {
    jumpOnto(Beetle::create());
    EXPECT_EQ(iconsShown(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(shows(icon(1), "jiachong.png"));
    EXPECT_EQ(world().getRunScore().getAwardNode()->getPosition(), eng::Vec2(200, MainLayer::heroPosition.y))
        << "the pop-up";
    jumpOnto(Beetle::create());
    EXPECT_EQ(iconsShown(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(world().getCombat().getKillSameCount(), 2);

    jumpOnto(Deer::create());
    EXPECT_EQ(world().getCombat().getKillSameCount(), 1);
    EXPECT_EQ(world().getCombat().getLastKillType(), MONSTER_DEER);
    EXPECT_EQ(iconsShown(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(shows(icon(1), "guangming.png"));
    EXPECT_EQ(hero().getHeroState(), HERO_JUMP_ONE);
    EXPECT_EQ(killPoints(), 25 + 25 + 20);

    // Kills that do not count leave the streak alone: a dart, a flower taken in a super form.
    jumpOnto(plainMonster("dart.png", MONSTER_TOOTH));
    holdState(HERO_CRAZY);
    putOnHer(Flower::create());
    step();
    EXPECT_EQ(world().getCombat().getKillSameCount(), 1);
    EXPECT_EQ(world().getCombat().getLastKillType(), MONSTER_DEER);
}

TEST_F(SuperFormTest, EachKindsThirdCountedKillStartsItsSuperForm) {
    struct Case {
        const char* name;
        std::function<MonsterSprite*(int)> make; // the n-th kill of the streak
        int points;                              // the kills' and the form's bonus
        float speed;
        int frames;      // how long the form lasts
        int checkFrame;  // a frame of the form at which she is at
        eng::Vec2 where; // this place
        const char* band;
    };
    const Case cases[] = {
        // Up to the sky, across to the right ground point by 4 s, back by 6 s.
        {"beetle ride", [](int) { return Beetle::create(); }, 3 * 25 + 15, 10, 360, 255, MainLayer::rightDown,
         "lanse.png"},
        {"deer ride of a normal and two dark deer",
         [](int n) { return n == 1 ? Deer::create() : darkDeer(); }, 3 * 20 + 20, 10, 360, 180,
         MainLayer::heroPosition + eng::Vec2(0, 20), "lvse.png"},
        // Her pre-super action (5 frames at 1/9 s), 0.2 s, the light circle, 1.4 s, the clear, 0.4 s.
        {"fire-ball super princess",
         [](int) { return FireBall::create(); },
         0,
         6,
         153,
         100,
         {480, 270},
         "heise.png"},
        // Disappearing (12 frames at 1/12 s), showing again (12), the light (7 at 1/6 s), the clear.
        {"light-ball super princess",
         [](int) { return plainMonster("lightBall.png", MONSTER_LIGHT_BALL); },
         0,
         6,
         190,
         150,
         {480, 270},
         "jinse.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startRun();
        for (int n = 1; n <= 3; ++n) {
            jumpOnto(c.make(n));
        }
        EXPECT_EQ(hero().getHeroState(), HERO_CRAZY);
        EXPECT_EQ(world().getScroller().getScrollSpeed(), c.speed);
        EXPECT_EQ(killPoints(), c.points);
        EXPECT_EQ(timesPlayed("trans_fireman.ogg"), 1);
        EXPECT_EQ(world().getCombat().getKillSameCount(), 0);
        EXPECT_EQ(world().getCombat().getLastKillType(), MONSTER_NONE);
        ASSERT_NE(world().getSuperForms().getPreSuperBand(), nullptr);
        EXPECT_TRUE(shows(world().getSuperForms().getPreSuperBand(), c.band));
        EXPECT_TRUE(world().getSuperForms().getPreSuperStrip(1)->isVisible());

        step(c.checkFrame);
        EXPECT_EQ(hero().getHeroState(), HERO_CRAZY);
        EXPECT_EQ(world().getScroller().getScrollSpeed(), c.speed);
        EXPECT_EQ(hero().getPosition(), c.where);
        EXPECT_FALSE(world().getSuperForms().getPreSuperStrip(1)->isVisible()) << "the banner is gone";
        EXPECT_EQ(world().getSuperForms().getPreSuperBand()->getParent(), nullptr);

        const int rest = framesUntilSheRuns(c.frames);
        EXPECT_NEAR(c.checkFrame + rest, c.frames, 1);
        EXPECT_EQ(hero().getHeroState(), HERO_RUN);
        EXPECT_EQ(hero().getPosition(), MainLayer::heroPosition);
        EXPECT_EQ(world().getScroller().getScrollSpeed(), 6);
        EXPECT_EQ(iconsShown(), (std::vector<bool>{false, false, false}));
        EXPECT_TRUE(world().getIsInvincible()) << "a grace period follows every super form";
    }
}

// The banner over the field: the band over everything on it, the two white strips over the band and the
// portrait over them all. The portrait and the strips sweep for 0.7 s and go; the band waits as long, then
// folds in 0.2 s.
TEST_F(SuperFormTest, TheBannerShowsItsPortraitOnTopForSevenTenthsOfASecond) {
    const eng::RefPtr<MonsterSprite> early = put(Beetle::create(), {700, 300});
    for (int n = 0; n < 3; ++n) {
        jumpOnto(Beetle::create());
    }
    const eng::RefPtr<eng::Sprite> band(world().getSuperForms().getPreSuperBand());
    const eng::RefPtr<eng::Sprite> portrait(world().getSuperForms().getPreSuperHead());
    eng::Sprite* strips[] = {world().getSuperForms().getPreSuperStrip(1),
                             world().getSuperForms().getPreSuperStrip(2)};
    ASSERT_TRUE(band && portrait && strips[0] && strips[1]);
    EXPECT_GT(drawOrder(band.get()), drawOrder(&hero()));
    EXPECT_GT(drawOrder(band.get()), drawOrder(early.get()));
    for (const eng::Sprite* strip : strips) {
        EXPECT_GT(drawOrder(strip), drawOrder(band.get()));
        EXPECT_GT(drawOrder(portrait.get()), drawOrder(strip));
    }

    int portraitFrames = 0;
    int stripFrames = 0;
    int bandFrames = 0;
    for (int frame = 1; frame <= 90; ++frame) {
        portraitFrames += portrait->getParent() == &world() ? 1 : 0;
        stripFrames += strips[0]->isVisible() && strips[1]->isVisible() ? 1 : 0;
        bandFrames += band->getParent() == &world() ? 1 : 0;
        step();
    }
    EXPECT_EQ(portraitFrames, 42);
    EXPECT_EQ(stripFrames, 42);
    EXPECT_EQ(bandFrames, 42 + 12);
}

TEST_F(SuperFormTest, TheFireBallPrincessShowsHerLightCircleAtTheMiddleOfTheScreen) {
    for (int n = 0; n < 3; ++n) {
        jumpOnto(FireBall::create());
    }
    step(47); // 5/9 s and 0.2 s
    ASSERT_NE(world().getSuperForms().getLightCircle(), nullptr);
    EXPECT_EQ(world().getSuperForms().getLightCircle()->getParent(), &world());
    EXPECT_EQ(world().getSuperForms().getLightCircle()->getPosition(), eng::Vec2(480, 270));
    step(90); // rotate 1.2 s, grow 0.2 s, fade 0.1 s
    EXPECT_EQ(world().getSuperForms().getLightCircle()->getParent(), nullptr);
}

TEST_F(SuperFormTest, AProtectedHeroineRidesWithoutHerShieldAndGetsItBackAtHerCentre) {
    protect();
    for (int n = 0; n < 3; ++n) {
        jumpOnto(Beetle::create());
    }
    eng::Sprite* shield = world().getShield().getShield();
    ASSERT_NE(shield, nullptr);
    EXPECT_FALSE(shield->isVisible());
    EXPECT_TRUE(hero().getIsProtected());

    // A kill on the way counts its points but no streak.
    step(30);
    put(Beetle::create(), hero().getPosition());
    step();
    EXPECT_EQ(killPoints(), 3 * 25 + 15 + 25);
    EXPECT_EQ(world().getCombat().getKillSameCount(), 0);

    framesUntilSheRuns(400);
    EXPECT_TRUE(shield->isVisible());
    const eng::Size size = hero().getContentSize();
    EXPECT_EQ(shield->getPosition(), eng::Vec2(size.width / 2, size.height / 2));
    // The score step of the frame she lands in counts the grace period's first frame.
    for (int frame = 2; frame <= 89; ++frame) {
        step();
        ASSERT_TRUE(world().getIsInvincible()) << frame;
    }
    step();
    EXPECT_FALSE(world().getIsInvincible());
}

// Her third kill while she dies ends the streak quietly: no transformation sound, and its icons go out.
TEST_F(SuperFormTest, ADyingHeroineEndsHerStreakWithoutASuperFormAndStillDies) {
    jumpOnto(Beetle::create());
    jumpOnto(Beetle::create());
    world().startDying();
    putOnHer(Beetle::create());
    step();
    EXPECT_EQ(world().getCombat().getKillSameCount(), 0);
    EXPECT_EQ(timesPlayed("trans_fireman.ogg"), 0);
    for (int which = 1; which <= 3; ++which) {
        EXPECT_FALSE(icon(which)->isVisible()) << "icon " << which;
    }
    EXPECT_EQ(hero().getHeroState(), HERO_JUMP_ONE);
    EXPECT_EQ(world().getScroller().getScrollSpeed(), 6);
    step(30);
    EXPECT_STREQ(session().getShownDialogName(), "revive");
}

// A death in a ride stops the ride's own end: the revive ends it, so she runs on at the running speed with
// her shield and the streak's icons out.
TEST_F(SuperFormTest, ARevivalAfterADeathInARideEndsTheRide) {
    protect();
    for (int n = 0; n < 3; ++n) {
        jumpOnto(Beetle::create());
    }
    ASSERT_EQ(world().getScroller().getScrollSpeed(), 10);
    step(30);
    world().startDying();
    step(60);
    ASSERT_STREQ(session().getShownDialogName(), "revive");
    session().heroRevive();
    step();
    EXPECT_EQ(world().getScroller().getScrollSpeed(), 6);
    EXPECT_EQ(hero().getHeroState(), HERO_RUN);
    EXPECT_TRUE(world().getShield().getShield()->isVisible());
    for (int which = 1; which <= 3; ++which) {
        EXPECT_FALSE(icon(which)->isVisible()) << "icon " << which;
    }
}

} // namespace
