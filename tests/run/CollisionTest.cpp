// What a touch between the heroine (or the call book's eagle) and the field does, frame by frame.

#include "tests/run/CombatTestFixture.h"

#include <functional>

namespace {

using CollisionTest = CombatTest;

// Puts a monster, obstacle or shell where the heroine or the eagle touches it, steps one frame,
// and reads what the touch did from the field, the score, the sounds, the streak and the combat
// record. Table cases start a fresh run for every row, so nothing carries over from one row to the
// next. The record covers a single frame and has to be read before the next step. Objects that a
// touch may take off are held in a RefPtr by the cases that look at them afterwards.
struct Maker {
    const char* name;
    // A function and not a ready sprite, because the sprite has to be made after startRun has put
    // the monster frames in the cache, while these constants exist before any test runs.
    std::function<MonsterSprite*()> make;
};
const Maker BEETLE{"beetle", [] { return Beetle::create(); }};
const Maker DEER{"deer", [] { return Deer::create(); }};
const Maker DARK_DEER{"dark deer", [] {
                          Deer* deer = Deer::create();
                          deer->blackWalk();
                          return deer;
                      }};
const Maker DART{"dart", [] { return plainMonster("dart.png", MONSTER_TOOTH); }};
const Maker FIRE_BALL{"fire ball", [] { return FireBall::create(); }};
const Maker FLOWER{"flower", [] { return Flower::create(); }};
const Maker FIRE_PILLAR{"fire pillar", [] { return FirePillarMonster::create(); }};
const Maker LIGHT_BALL{"light ball", [] { return plainMonster("lightBall.png", MONSTER_LIGHT_BALL); }};

TEST_F(CollisionTest, WhatATouchedMonsterDoesDependsOnHerStateAndItsKind) {
    enum Outcome { KILLED, KILLED_SILENTLY, DIES };
    struct Case {
        Maker monster;
        _HeroState state;
        Outcome outcome;
        int points;
        int streak; // the streak's length afterwards
    };
    const Case cases[] = {
        {BEETLE, HERO_RUN, DIES, 0, 0},
        {DEER, HERO_RUN, DIES, 0, 0},
        {FLOWER, HERO_RUN, DIES, 0, 0},
        {BEETLE, HERO_JUMP_ONE, KILLED, 25, 1},
        {DEER, HERO_JUMP_TWO, KILLED, 20, 1},
        {DARK_DEER, HERO_JUMP_ONE, KILLED, 20, 1},
        {DART, HERO_JUMP_ONE, KILLED, 0, 0},
        {FIRE_BALL, HERO_JUMP_TWO, KILLED, 0, 1},
        {FLOWER, HERO_JUMP_ONE, DIES, 0, 0},
        {FIRE_PILLAR, HERO_JUMP_TWO, DIES, 0, 0},
        {BEETLE, HERO_CRAZY, KILLED, 25, 0},
        {FLOWER, HERO_CRAZY, KILLED, 10, 0},
        {FIRE_PILLAR, HERO_CRAZY, KILLED, 0, 0},
        {DART, HERO_CRAZY, KILLED, 0, 0},
        {LIGHT_BALL, HERO_RUN, KILLED_SILENTLY, 0, 1},
        {LIGHT_BALL, HERO_CRAZY, KILLED_SILENTLY, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.monster.name) + " in state " + std::to_string(c.state));
        startRun();
        holdState(c.state);
        const eng::RefPtr<MonsterSprite> monster = putOnHer(c.monster.make());
        step();

        EXPECT_FALSE(onField(monster.get())) << "a touched monster leaves, whatever became of her";
        EXPECT_EQ(hero().isDying(), c.outcome == DIES);
        EXPECT_EQ(timesPlayed("die.ogg"), c.outcome == DIES ? 1 : 0);
        EXPECT_EQ(killPoints(), c.points);
        EXPECT_EQ(coinBursts(), c.outcome == KILLED ? 1 : 0);
        EXPECT_EQ(timesPlayed("hit_enemy.ogg"), c.outcome == KILLED ? 1 : 0);
        EXPECT_EQ(world().getCombat().getKillSameCount(), c.streak);
        const auto kills = world().getCombatRecord().kills();
        ASSERT_EQ(kills.size(), c.outcome == DIES ? 0u : 1u);
        if (!kills.empty()) {
            EXPECT_EQ(kills[0].kind, monster->getMonsterType());
            EXPECT_EQ(kills[0].by, c.state == HERO_CRAZY ? KILL_BY_SUPER : KILL_BY_JUMP);
        }
    }
}

TEST_F(CollisionTest, ADeathEndsInTheFrozenRunWithTheReviveDialogAndTheRecordSaysWhatKilledHer) {
    const eng::RefPtr<MonsterSprite> beetle = putOnHer(Beetle::create());
    step();
    // Copied before the next step, which empties the record.
    const std::optional<CombatRecord::Hurt> hurt = world().getCombatRecord().hurt();
    ASSERT_TRUE(hurt);
    EXPECT_EQ(hurt->result, HURT_DEATH);
    EXPECT_EQ(hurt->source, HURT_BY_MONSTER);
    EXPECT_EQ(hurt->kind, MONSTER_BEETLE);
    step();
    EXPECT_FALSE(world().getCombatRecord().hurt()) << "the record is the frame's own";

    // Five frames at 1/12 s last 25 game frames, so 30 leave a few to spare for the dialog to come
    // up.
    step(30); // her dying animation: five frames at 1/12 s
    EXPECT_EQ(scenario().session()->getOperateFlag(), OPERATE_PAUSE);
    EXPECT_STREQ(scenario().session()->getShownDialogName(), "revive");
}

TEST_F(CollisionTest, TheShieldPaysForOneTouchAndNinetyFramesOfGraceFollow) {
    protect();
    const eng::RefPtr<MonsterSprite> first = putOnHer(Beetle::create());
    step();
    EXPECT_FALSE(hero().getIsProtected());
    EXPECT_EQ(world().getShield().getShield(), nullptr);
    EXPECT_EQ(timesPlayed("shell_off.ogg"), 1);
    EXPECT_FALSE(onField(first.get()));
    EXPECT_EQ(killPoints(), 0) << "no award for a monster that hurt her";
    EXPECT_EQ(coinBursts(), 0);
    EXPECT_EQ(world().getCombatRecord().hurt()->result, HURT_SHIELD);

    for (int frame = 1; frame <= 89; ++frame) {
        const eng::RefPtr<MonsterSprite> next = putOnHer(Beetle::create());
        step();
        ASSERT_FALSE(hero().isDying()) << "frame " << frame << " of the grace period";
        ASSERT_FALSE(onField(next.get())) << "touched in the grace period, it still goes";
        ASSERT_EQ(world().getCombatRecord().hurt()->result, HURT_IGNORED);
    }
    putOnHer(Beetle::create());
    step();
    EXPECT_TRUE(hero().isDying()) << "the grace period is over";
}

TEST_F(CollisionTest, AnInvulnerableRunIgnoresEveryHurtAndPlaysOnAsUsual) {
    world().getCombat().setInvulnerable(true);
    protect();
    const eng::RefPtr<MonsterSprite> beetle = putOnHer(Beetle::create());
    step();
    EXPECT_FALSE(hero().isDying());
    EXPECT_TRUE(hero().getIsProtected()) << "not even the shield pays";
    EXPECT_FALSE(onField(beetle.get()));
    EXPECT_EQ(world().getCombatRecord().hurt()->result, HURT_IGNORED);

    holdState(HERO_JUMP_ONE);
    putOnHer(Beetle::create());
    step();
    EXPECT_EQ(killPoints(), 25) << "kills are as in play";
}

TEST_F(CollisionTest, StonesBreakAndBigHolesShakeOnAStrongTouchWhichTheShieldPaysFor) {
    // The order matters: the stones come first, and the test picks the stone branch with a
    // comparison against BROKEN_STONE. A new stone has to go before it and a new hole after it.
    enum Obstacle { SMALL_STONE, BIG_STONE, BROKEN_STONE, SMALL_HOLE, BIG_HOLE, BIG_GREEN_HOLE, SHAKEN_HOLE };
    struct Case {
        const char* name;
        Obstacle obstacle;
        _HeroState state;
        bool isProtected;
        bool reacts; // breaks or shakes
        bool shieldLost;
        bool dies;
    };
    // The super form is looked at before the shield: it breaks or shakes things at no cost, and a
    // shield she has is kept. Without it the shield pays and the obstacle reacts, except a small
    // hole, which has no shake. With neither she dies and the obstacle stays as it was.
    const Case cases[] = {
        {"running into a stone", SMALL_STONE, HERO_RUN, false, false, false, true},
        {"jumping into a stone", BIG_STONE, HERO_JUMP_ONE, false, false, false, true},
        {"a protected run breaks it, the shield pays", SMALL_STONE, HERO_RUN, true, true, true, false},
        {"a super form breaks it", BIG_STONE, HERO_CRAZY, false, true, false, false},
        {"a protected super form keeps the shield", SMALL_STONE, HERO_CRAZY, true, true, false, false},
        {"a broken stone does nothing more", BROKEN_STONE, HERO_RUN, false, false, false, false},
        {"running into a small hole", SMALL_HOLE, HERO_RUN, false, false, false, true},
        {"a small hole never shakes, the shield pays", SMALL_HOLE, HERO_RUN, true, false, true, false},
        {"a small hole in a super form", SMALL_HOLE, HERO_CRAZY, false, false, false, false},
        {"a big hole shakes in a super form", BIG_HOLE, HERO_CRAZY, false, true, false, false},
        {"a big green hole shakes, the shield pays", BIG_GREEN_HOLE, HERO_JUMP_TWO, true, true, true, false},
        {"running into a big hole", BIG_HOLE, HERO_RUN, false, false, false, true},
        {"a shaken hole does nothing more", SHAKEN_HOLE, HERO_RUN, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startAs(c.state, c.isProtected);
        StoneMonster* stone = nullptr;
        HoleMonster* hole = nullptr;
        if (c.obstacle <= BROKEN_STONE) {
            stone = putOnHer(StoneMonster::create());
            if (c.obstacle == BIG_STONE) {
                stone->setBig();
            }
            stone->setIsBroken(c.obstacle == BROKEN_STONE);
        } else {
            hole = putOnHer(HoleMonster::create());
            // A shaken hole falls through to setBig as well, so that row tests a big hole, which
            // would shake if it had not done so already.
            c.obstacle == BIG_GREEN_HOLE ? hole->setGreenBig()
            : c.obstacle == SMALL_HOLE   ? hole->setSmall()
                                         : hole->setBig();
            hole->setIsShaken(c.obstacle == SHAKEN_HOLE);
        }
        MonsterSprite* obstacle = stone ? static_cast<MonsterSprite*>(stone) : hole;
        // These two rows start with the flag set, so the flag alone cannot show that nothing new
        // happened; the count of running actions below does.
        const bool alreadyReacted = c.obstacle == BROKEN_STONE || c.obstacle == SHAKEN_HOLE;
        step();

        EXPECT_TRUE(onField(obstacle)) << "stones and holes are never taken off by a touch";
        if (stone) {
            EXPECT_EQ(stone->getIsBroken(), c.reacts || alreadyReacted);
        } else {
            EXPECT_EQ(hole->getIsShaken(), c.reacts || alreadyReacted);
        }
        // put() gives the obstacle no action of its own, so one running action can only come from
        // this touch.
        EXPECT_EQ(obstacle->getNumberOfRunningActions(), c.reacts ? 1u : 0u) << "the break or the shake";
        EXPECT_EQ(hero().getIsProtected(), c.isProtected && !c.shieldLost);
        EXPECT_EQ(hero().isDying(), c.dies);
        EXPECT_EQ(killPoints(), 0);
        if (c.obstacle == BIG_GREEN_HOLE) {
            step(5);
            EXPECT_TRUE(shows(hole, "bigholegreen2.png")) << "the green shake";
        }
    }
}

TEST_F(CollisionTest, ABrokenStoneLeavesWhenItsBreakAnimationEnds) {
    holdState(HERO_CRAZY);
    const eng::RefPtr<StoneMonster> stone = putOnHer(StoneMonster::create());
    // 4 / 20 s is 12 frames, but the first step here is the touch that starts the animation, so
    // the stone leaves on the 13th.
    step(12); // four frames at 1/20 s
    EXPECT_TRUE(onField(stone.get()));
    step();
    EXPECT_FALSE(onField(stone.get()));
}

TEST_F(CollisionTest, ShellsTouchedInOneFrameGiveOneShieldAndAreUsedUpEvenWhenProtected) {
    for (bool alreadyProtected : {false, true}) {
        SCOPED_TRACE(alreadyProtected ? "protected" : "unprotected");
        startRun();
        if (alreadyProtected) {
            protect();
        }
        const int shieldsBefore = timesPlayed("shell_on.ogg");
        rolls({1, 1}); // two shells on the same curve
        world().getSpawner().addShell();
        world().getSpawner().addShell();
        for (const eng::RefPtr<eng::Sprite>& shell : world().getField().getShells()) {
            shell->stopAllActions();
            shell->setPosition({200, MainLayer::heroPosition.y});
        }
        step();
        EXPECT_TRUE(world().getField().getShells().empty());
        EXPECT_TRUE(hero().getIsProtected());
        EXPECT_EQ(timesPlayed("shell_on.ogg") - shieldsBefore, alreadyProtected ? 0 : 1);
    }
}

TEST_F(CollisionTest, TheEaglePassesLightBallsBreaksStonesShakesHolesAndKillsTheRestWithoutHurtingHer) {
    // The eagle low over the ground, far ahead of her: x 550..650, y 10..110.
    eng::Sprite* eagle = eng::Sprite::createWithSpriteFrameName("sheld.png");
    eagle->setPosition({600, 60});
    world().addChild(eagle);
    const eng::RefPtr<MonsterSprite> beetle = put(Beetle::create(), {600, 60});
    const eng::RefPtr<MonsterSprite> flower = put(Flower::create(), {610, 70});
    const eng::RefPtr<MonsterSprite> light =
        put(plainMonster("lightBall.png", MONSTER_LIGHT_BALL), {600, 60});
    const eng::RefPtr<StoneMonster> stone = put(StoneMonster::create(), {600, 60});
    const eng::RefPtr<HoleMonster> hole = put(HoleMonster::create(), {600, 60});
    hole->setBig();
    const eng::RefPtr<MonsterSprite> farAway = put(Beetle::create(), {900, 500});
    world().getCombat().monstersCollision(eagle, false);
    step(); // the kills take effect in the frame that follows

    EXPECT_FALSE(onField(beetle.get()));
    EXPECT_FALSE(onField(flower.get()));
    EXPECT_TRUE(onField(light.get())) << "the eagle ignores light balls";
    EXPECT_TRUE(stone->getIsBroken());
    EXPECT_TRUE(onField(stone.get()));
    EXPECT_TRUE(hole->getIsShaken());
    EXPECT_TRUE(onField(hole.get()));
    EXPECT_TRUE(onField(farAway.get()));
    EXPECT_EQ(killPoints(), 25 + 10);
    EXPECT_EQ(world().getCombat().getKillSameCount(), 0) << "the eagle's kills are not counted";
    EXPECT_FALSE(hero().isDying());
    for (const CombatRecord::Kill& kill : world().getCombatRecord().kills()) {
        EXPECT_EQ(kill.by, KILL_BY_EAGLE);
    }
}

TEST_F(CollisionTest, AMonsterTheHeroineTookIsNotMetAgainByTheEagleInTheSameFrame) {
    holdState(HERO_JUMP_ONE);
    eng::Sprite* eagle = eng::Sprite::createWithSpriteFrameName("sheld.png");
    eagle->setPosition({200, MainLayer::heroPosition.y});
    world().addChild(eagle);
    const eng::RefPtr<MonsterSprite> beetle = putOnHer(Beetle::create());
    world().getCombat().collisionDetect(eagle);
    step(); // the kills take effect in the frame that follows
    ASSERT_EQ(world().getCombatRecord().kills().size(), 1u);
    EXPECT_EQ(world().getCombatRecord().kills()[0].by, KILL_BY_JUMP);
    EXPECT_EQ(killPoints(), 25);
    EXPECT_EQ(beetle->getParent(), nullptr);
    EXPECT_EQ(beetle->referenceCount(), 1u) << "only the test holds it now";
}

TEST_F(CollisionTest, ASpawnedBeetleFliesIntoTheRunningHeroineAndKillsHer) {
    // A straight flight (k 1) as low as it goes, 30 above the ground line: into her picture.
    rolls({1, 1});
    world().getSpawner().addBeetle();
    int frames = 0;
    while (!hero().isDying() && frames < 300) {
        step();
        ++frames;
    }
    ASSERT_TRUE(hero().isDying()) << "the beetle never reached her";
    EXPECT_EQ(world().getCombatRecord().hurt()->kind, MONSTER_BEETLE);
    EXPECT_TRUE(world().getField().getBarrierMonsters().empty());
}

} // namespace
