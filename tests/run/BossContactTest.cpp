// The heroine against the boss of the stage and the princess's flying sword, frame by frame.

#include "actors/CabriteBoss.h"
#include "actors/DragonBoss.h"
#include "actors/PrincessBoss.h"
#include "engine/actions/Move.h"
#include "platform/AdvertCode.h"
#include "tests/run/CombatTestFixture.h"

#include <algorithm>

namespace {

// Puts a boss or the princess's sword over the heroine and checks, frame by frame, what the
// contact costs each side: hit points, shield, life, flash, sound and the boss bar. The helpers
// bring on the boss of a stage, stop its own moves and hold it on her, so that contact begins and
// ends only when a test moves something. Boss contact goes through a latch that stays set while
// the overlap lasts, so a test has to move the boss away and step once before a new touch can
// count. The sword has no such latch and is judged on every frame.
class BossContactTest : public CombatTest {
protected:
    BossStages& bosses() { return world().getBosses(); }
    // The boss of `stage` on show, its show's moves stopped, its square over the heroine's hit box (from
    // x 200, y 40 up).
    template <class Boss> Boss* showBoss(_GameStage stage) {
        // The stage must be set before addBoss(), which takes no argument and brings the boss that
        // belongs to the current stage.
        world().setGameStage(stage);
        bosses().addBoss();
        auto* boss = dynamic_cast<Boss*>(bosses().getBoss());
        EXPECT_NE(boss, nullptr);
        holdOnHer(*boss);
        return boss;
    }
    template <class Boss> void holdOnHer(Boss& boss) {
        // Without this the moves of its show would carry the boss off her again on the next step.
        boss.stopAllActions();
        boss.setPosition(onHer(boss));
    }
    static eng::Vec2 onHer(CabriteBoss& boss) {
        // Half the size is added to put the lower left corner of the boss at (200, 40), whatever
        // its picture measures. The overload is chosen by the static type of the boss, so the
        // dragon and the princess take the fixed point below.
        const eng::Size size = boss.getContentSize();
        return {200 + size.width / 2, 40 + size.height / 2};
    }
    static eng::Vec2 onHer(eng::Node&) { return {250, 90}; }
    static constexpr eng::Vec2 AWAY{800, 450};

    // The princess on show, her sword thrown from `x` (a stand-in 120 x 40 picture on the ground line),
    // and she away from the heroine.
    eng::Sprite* throwSword(float x) {
        PrincessBoss* princess = showBoss<PrincessBoss>(STAGE_PRINCESS);
        // The sword starts 20 ahead of the princess, so she stands 20 short of the wanted x: for
        // 420 she throws from 400.
        princess->setPositionX(x - 20);
        bosses().pSwordAttack();
        // Moved only after the throw, which has already placed the sword; from here on the sword
        // alone can touch the heroine.
        princess->setPosition(AWAY);
        return bosses().getBossSword();
    }

    float bossBar() { return hud().getBossHpFraction(); }
    int advertsOf(int code) {
        const std::vector<int> codes = adverts();
        return static_cast<int>(std::count(codes.begin(), codes.end(), code));
    }
};

TEST_F(BossContactTest, ACabriteContactCountsOncePerOverlap) {
    struct Case {
        const char* name;
        _HeroState state;
        bool isProtected;
        int hpAfterFirst;  // 3 at first
        int hpAfterSecond; // after leaving the square and touching it again
    };
    // From 3 hit points, strikes of 1 leave 2 and then 1; strikes of 2 leave 1 and then -1, as the
    // count is not held at zero. The running heroine takes nothing off the boss and pays with her
    // shield the first time; the second touch falls in the grace period.
    const Case cases[] = {
        {"from the air: 1 a touch", HERO_JUMP_ONE, false, 2, 1},
        {"in a super form: 2 a touch", HERO_CRAZY, false, 1, -1},
        {"running into it costs her the shield, then grace", HERO_RUN, true, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startAs(c.state, c.isProtected);
        CabriteBoss* boss = showBoss<CabriteBoss>(STAGE_CABRITE);
        bool flashed = false;
        // 30 frames are 0.5 s, longer than the flash, so red has to be noted on the way while the
        // colour at the end is white again. The overlap lasts throughout, yet only one hit is
        // taken.
        for (int frame = 0; frame < 30; ++frame) {
            step();
            flashed = flashed || boss->getColor() == eng::Color3B::red();
        }
        EXPECT_EQ(boss->getCabriteBossHp(), c.hpAfterFirst);
        EXPECT_TRUE(flashed);
        EXPECT_EQ(boss->getColor(), eng::Color3B::white()) << "the flash lasts 0.2 s";
        EXPECT_EQ(timesPlayed("hit_enemy.ogg"), c.state == HERO_RUN ? 0 : 1);
        if (c.state != HERO_RUN) {
            EXPECT_FLOAT_EQ(bossBar(), c.hpAfterFirst / 3.0f);
        }
        EXPECT_FALSE(hero().getIsProtected());
        EXPECT_FALSE(hero().isDying());

        // One frame apart clears the latch; without it the return below would still be the first
        // touch.
        boss->setPosition(AWAY);
        step();
        EXPECT_FALSE(world().getCombat().getIsBossTouched());
        boss->setPosition(onHer(*boss));
        step(3);
        EXPECT_EQ(boss->getCabriteBossHp(), c.hpAfterSecond);
        EXPECT_FALSE(hero().isDying()) << "a second touch in the grace period";
    }
}

TEST_F(BossContactTest, ARunningHeroineWhoTouchesTheCabriteBossAgainAfterTheGracePeriodDies) {
    protect();
    CabriteBoss* boss = showBoss<CabriteBoss>(STAGE_CABRITE);
    step();
    EXPECT_FALSE(hero().getIsProtected());
    // 2 s of unbroken overlap: the latch, no longer the grace period, is what keeps her alive
    // here.
    step(120); // still touching, past the grace period: the same touch
    EXPECT_FALSE(hero().isDying());
    boss->setPosition(AWAY);
    step();
    boss->setPosition(onHer(*boss));
    step();
    EXPECT_TRUE(hero().isDying());
    EXPECT_EQ(world().getCombatRecord().hurt()->source, HURT_BY_BOSS);
}

TEST_F(BossContactTest, ABeatenBossOrOneNotOnShowIsNotTestedAndTheLatchKeepsItsValue) {
    holdState(HERO_JUMP_ONE);
    CabriteBoss* boss = showBoss<CabriteBoss>(STAGE_CABRITE);
    step();
    ASSERT_TRUE(world().getCombat().getIsBossTouched());
    // With no hit points left the boss is not tested, so moving it away does not clear the latch.
    boss->setCabriteBossHp(0);
    boss->setPosition(AWAY);
    step();
    EXPECT_TRUE(world().getCombat().getIsBossTouched()) << "a beaten boss does not update the latch";

    // Hit points are given back so that being off show is the only reason left for skipping the
    // test. The boss is still away from her, so a test made now would have cleared the latch.
    boss->setCabriteBossHp(3);
    bosses().bossShowEnd();
    step();
    EXPECT_TRUE(world().getCombat().getIsBossTouched()) << "nor does one off show";
    // Back on show it still counts as the touch that went on: no hit until she leaves the square.
    bosses().addBoss();
    holdOnHer(*boss);
    step(5);
    EXPECT_EQ(boss->getCabriteBossHp(), 3);
}

TEST_F(BossContactTest, TheDragonAndThePrincessFeelOnlyASuperFormAndNeverHurtHer) {
    struct Case {
        const char* name;
        _GameStage stage;
        _HeroState state;
        int hp;
        bool flashAndSound;
    };
    // Both bosses start with 8 hit points and lose 2 to a super form. Other touches take nothing,
    // but the princess still flashes, sounds and has her bar set again, while the dragon gives no
    // sign.
    const Case cases[] = {
        {"dragon, running", STAGE_DRAGON, HERO_RUN, 8, false},
        {"dragon, jumping", STAGE_DRAGON, HERO_JUMP_ONE, 8, false},
        {"dragon, super form", STAGE_DRAGON, HERO_CRAZY, 6, true},
        {"princess, running", STAGE_PRINCESS, HERO_RUN, 8, true},
        {"princess, jumping", STAGE_PRINCESS, HERO_JUMP_TWO, 8, true},
        {"princess, super form", STAGE_PRINCESS, HERO_CRAZY, 6, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startRun();
        holdState(c.state);
        MonsterSprite* boss = nullptr;
        // The two bosses name their hit point getters differently; this lets the checks below read
        // either one.
        std::function<int()> hp;
        if (c.stage == STAGE_DRAGON) {
            DragonBoss* dragon = showBoss<DragonBoss>(STAGE_DRAGON);
            hp = [dragon] { return dragon->getDragonBossHp(); };
            boss = dragon;
        } else {
            PrincessBoss* princess = showBoss<PrincessBoss>(STAGE_PRINCESS);
            hp = [princess] { return princess->getPrincessBossHp(); };
            boss = princess;
        }
        // A value no case would produce, since 8 of 8 gives 1 and 6 of 8 gives 0.75. If the bar
        // still reads 0.5, nothing has set it.
        hud().setBossHp(0.5f);
        bool flashed = false;
        for (int frame = 0; frame < 20; ++frame) {
            step();
            flashed = flashed || boss->getColor() == eng::Color3B::red();
        }
        EXPECT_EQ(hp(), c.hp);
        EXPECT_EQ(flashed, c.flashAndSound);
        EXPECT_EQ(timesPlayed("hit_enemy.ogg"), c.flashAndSound ? 1 : 0);
        EXPECT_FLOAT_EQ(bossBar(), c.flashAndSound ? c.hp / 8.0f : 0.5f);
        EXPECT_FALSE(hero().isDying());
    }
}

TEST_F(BossContactTest, TheSwordHurtsOnEveryFrameOfOverlapButTheDeathEndsOnce) {
    // A sword flying along the ground as the princess throws it: 800 units a second.
    ASSERT_NE(throwSword(420), nullptr);

    int deaths = 0;
    // 120 frames are 2 s, longer than the sword's flight, so the whole pass over her is counted.
    // hurt() is read after every step because it tells of that frame only.
    for (int frame = 0; frame < 120; ++frame) {
        step();
        if (const auto hurt = world().getCombatRecord().hurt()) {
            EXPECT_EQ(hurt->result, HURT_DEATH) << "each frame of overlap restarts her dying";
            EXPECT_EQ(hurt->source, HURT_BY_SWORD);
            ++deaths;
        }
    }
    EXPECT_GT(deaths, 5) << "the sword overlaps her for several frames";
    EXPECT_EQ(timesPlayed("die.ogg"), deaths);
    EXPECT_STREQ(session().getShownDialogName(), "revive");
    // Her dying restarts with each frame of overlap, but the advert and the dialog belong to its
    // end, which is reached once.
    EXPECT_EQ(advertsOf(platform::ADVERT_RUN_INTERRUPTED), 1) << "one death, one advert";
}

TEST_F(BossContactTest, OnlyTheFirstFrameOfTheSwordCostsAProtectedHeroineAnythingAndASuperFormIgnoresIt) {
    for (_HeroState state : {HERO_RUN, HERO_CRAZY}) {
        SCOPED_TRACE(state);
        startAs(state, true);
        eng::Sprite* sword = throwSword(200);
        // Held in place, the sword overlaps her for the full 60 frames. The running heroine loses
        // her shield on the first, and the grace period covers the rest; the super form keeps hers
        // throughout.
        sword->stopAllActions();
        step(60);
        EXPECT_EQ(hero().getIsProtected(), state == HERO_CRAZY);
        EXPECT_EQ(timesPlayed("shell_off.ogg"), state == HERO_CRAZY ? 0 : 1);
        EXPECT_FALSE(hero().isDying());
    }
}

} // namespace
