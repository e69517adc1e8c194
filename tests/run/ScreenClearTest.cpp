// The call book and the screen clear frame by frame: from the HUD's button to the eagle's flight, what
// dies, what it gives and what it does to a boss.

#include "tests/run/BossTestFixture.h"

namespace {

class ScreenClearTest : public BossTest {
protected:
    void SetUp() override {
        keepHeroUnhurt();
        startRun({.isFirstTime = false, .callBookNumber = 5});
    }

    // One of each kind the spawner brings, away from the heroine, the eagle's line and each other.
    void fillField() {
        put(Beetle::create(), {400, 450});
        put(Deer::create(), {500, 60});
        put(Flower::create(), {650, 450});
        put(plainMonster("dart.png", MONSTER_TOOTH), {800, 450});
        put(StoneMonster::create(), {350, 60});
        HoleMonster* hole = HoleMonster::create();
        hole->setBig();
        put(hole, {700, 30});
        put(plainMonster("lightBall.png", MONSTER_LIGHT_BALL), {880, 60});
    }
    std::vector<_MonsterType> kindsOnField() {
        std::vector<_MonsterType> kinds;
        for (const eng::RefPtr<MonsterSprite>& monster : world().getField().getBarrierMonsters()) {
            kinds.push_back(monster->getMonsterType());
        }
        return kinds;
    }
    void useCallBook() { tap(callBookButton()); }
};

TEST_F(ScreenClearTest, ACallBookKillsAllButHolesWithTheirPointsAndHurtsOnlyABossOnShow) {
    struct Case {
        const char* name;
        bool bossOnShow;
        int hpAfter; // of 3
    };
    const Case cases[] = {{"a boss waiting between its shows", false, 3}, {"a boss on show", true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startRun({.isFirstTime = false, .callBookNumber = 5});
        stepToShow();
        if (!c.bossOnShow) {
            stepToShowEnd();
        }
        CabriteBoss* boss = bossAs<CabriteBoss>();
        fillField();
        const int before = killPoints();
        const int burstsBefore = coinBursts();
        useCallBook();
        EXPECT_EQ(boss->getColor(), c.bossOnShow ? eng::Color3B::red() : eng::Color3B::white());

        EXPECT_EQ(kindsOnField(), std::vector<_MonsterType>{MONSTER_HOLE});
        EXPECT_EQ(killPoints() - before, 25 + 20 + 10) << "beetle, deer and flower; no points for the rest";
        EXPECT_EQ(coinBursts() - burstsBefore, 5) << "all but the light ball";
        EXPECT_EQ(world().getCombat().getKillSameCount(), 0);
        EXPECT_EQ(boss->getCabriteBossHp(), c.hpAfter);
        EXPECT_FLOAT_EQ(hud().getBossHpFraction(), c.hpAfter / 3.0f);
        EXPECT_EQ(saved().getCallBookNumber(), 4);
        EXPECT_TRUE(world().getIsCallBookFlying());
        step(15);
        EXPECT_EQ(boss->getColor(), eng::Color3B::white()) << "the flash lasts 0.2 s";
    }
}

// The host's call-book key comes between frames: what its clear kills belongs to the frame that follows,
// the first the trace and the event log describe after it.
TEST_F(ScreenClearTest, ACallBookBetweenFramesRecordsItsKillsInTheNextFrame) {
    fillField();
    step(1);
    hud().doKillAll();
    EXPECT_TRUE(world().getCombatRecord().kills().empty()) << "nothing yet in the frame already run";
    step(1);
    const std::span<const CombatRecord::Kill> kills = world().getCombatRecord().kills();
    EXPECT_EQ(kills.size(), 6u) << "all but the hole";
    for (const CombatRecord::Kill& kill : kills) {
        EXPECT_EQ(kill.by, KILL_BY_CLEAR);
    }
    step(1);
    EXPECT_TRUE(world().getCombatRecord().kills().empty());
}

TEST_F(ScreenClearTest, ClearedKillsDoNotCountTowardsAStreak) {
    for (int kill = 0; kill < 2; ++kill) {
        holdState(HERO_JUMP_ONE);
        putOnHer(Beetle::create());
        step();
    }
    ASSERT_EQ(world().getCombat().getKillSameCount(), 2);
    holdState(HERO_RUN);
    put(Beetle::create(), {600, 450});
    useCallBook();
    EXPECT_TRUE(world().getField().getBarrierMonsters().empty());
    EXPECT_EQ(world().getCombat().getKillSameCount(), 2) << "the third beetle did not count";
    EXPECT_EQ(world().getCombat().getLastKillType(), MONSTER_BEETLE);
    EXPECT_NE(hero().getHeroState(), HERO_CRAZY);
}

TEST_F(ScreenClearTest, TheEagleKillsWhatComesInDuringItsFlightWhenItGetsThere) {
    useCallBook();
    const eng::RefPtr<eng::Sprite> eagle(world().getScreenClear().getCallBook());
    ASSERT_NE(eagle, nullptr);
    EXPECT_EQ(eagle->getParent(), &world());
    // From just off the left edge, half-way up; the frame of the touch that used the book has run.
    EXPECT_NEAR(eagle->getPositionX(), -100 + 1160.0f / 120, 0.01);
    EXPECT_EQ(eagle->getPositionY(), 270);
    // A beetle that comes in after the clear, on the eagle's line half-way across.
    const eng::RefPtr<Beetle> beetle(put(Beetle::create(), {480, 270}));
    int frames = 0;
    while (onField(beetle.get())) {
        ASSERT_FALSE(eagle->getBoundingBox().intersectsRect(beetle->boundingBox())) << "before it got there";
        step();
        ++frames;
    }
    EXPECT_TRUE(eagle->getBoundingBox().intersectsRect(beetle->boundingBox()));
    EXPECT_GT(frames, 30);
    EXPECT_EQ(world().getCombatRecord().kills().front().by, KILL_BY_EAGLE);

    // 2 s across from just off the left edge to just off the right one, then it leaves.
    EXPECT_EQ(stepUntil([&] { return !world().getIsCallBookFlying(); }, 200) + frames + 1, 120);
    EXPECT_EQ(world().getScreenClear().getCallBook(), nullptr);
    EXPECT_EQ(eagle->getParent(), nullptr);
}

TEST_F(ScreenClearTest, ACallBookDuringTheSceneryChangeClearsAsEverAndThePauseKeepsItBack) {
    ASSERT_GT(stepUntil([this] { return world().getScroller().keepsFieldEmpty(); }, 600), 0);
    fillField();
    useCallBook();
    EXPECT_EQ(kindsOnField(), std::vector<_MonsterType>{MONSTER_HOLE});
    EXPECT_TRUE(world().getIsCallBookFlying());
    EXPECT_GT(stepUntil([this] { return !world().getScroller().keepsFieldEmpty(); }, 600), 0);
    EXPECT_EQ(world().getGameScene(), GAME_SCENE_SECOND);

    step(200);
    fillField();
    session().DoPause();
    useCallBook();
    EXPECT_EQ(saved().getCallBookNumber(), 4);
    EXPECT_FALSE(world().getIsCallBookFlying());
    EXPECT_EQ(world().getField().getBarrierMonsters().size(), 7u);
    session().DoResume();
    useCallBook();
    EXPECT_EQ(saved().getCallBookNumber(), 3);
    EXPECT_EQ(kindsOnField(), std::vector<_MonsterType>{MONSTER_HOLE});
}

} // namespace
