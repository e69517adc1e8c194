// The boss stages frame by frame: the boss timer, each boss's show, the deaths and the stage changes.

#include "tests/run/BossTestFixture.h"

#include <cmath>
#include <map>
#include <set>

namespace {

// Runs the boss stages one frame at a time, at 60 frames a second, and checks on which frame a
// thing happens as well as what happens. A case starts a run, steps to a show and reads the boss,
// the bars, the score and the sounds, in several cases after lowering the hit points so that one
// blow starts the death. Frames stepped by hand and frames returned by the stepTo helpers add up
// to one timeline, so an extra step() shifts the counts expected after it. A boss examined after
// its stage is held in a RefPtr, as the layer lets it go.
class BossStageTest : public BossTest {};

TEST_F(BossStageTest, TheCabriteBossComesOnFrame3000AndAgain1200FramesAfterEachShowBegan) {
    EXPECT_EQ(stepToShow(), 3000);
    CabriteBoss* boss = bossAs<CabriteBoss>();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->getPosition(), eng::Vec2(960, 540)) << "from the top-right corner";
    EXPECT_TRUE(hud().getBossHp()->isVisible());
    EXPECT_FLOAT_EQ(hud().getBossHpFraction(), 1);
    EXPECT_FALSE(hud().getTotalProcess()->isVisible()) << "the boss bar stands in for the progress";

    // 1 s of waiting and 1.5 s of swooping bring it just above her run spot; 0.2 s later it leaves to
    // the left edge in 1 s, where it waits half visible.
    step(150);
    EXPECT_NEAR(boss->getPositionX(), MainLayer::heroPosition.x, 0.01);
    EXPECT_NEAR(boss->getPositionY(), MainLayer::heroPosition.y + 30, 0.01);
    EXPECT_EQ(stepToShowEnd(), 72) << "a show lasts 3.7 s";
    EXPECT_EQ(boss->getPosition(), eng::Vec2(-80, 270));

    EXPECT_EQ(stepToShow(), 1200 - 222);
    EXPECT_EQ(bossAs<CabriteBoss>(), boss) << "the same boss, its hit points kept";
    EXPECT_EQ(boss->getPosition(), eng::Vec2(960, 540));
    EXPECT_EQ(stepToShowEnd() + stepToShow(), 1200);
}

// Every boss shows in front of the ground and behind the heroine; the cabrite boss comes in front of what is
// on the field already, the dragon and the princess pass behind every monster.
TEST_F(BossStageTest, EachBossShowsBetweenTheGroundAndTheHeroine) {
    struct Case {
        const char* name;
        _GameStage stage;
        bool inFrontOfTheField;
    };
    const Case cases[] = {
        {"cabrite", STAGE_CABRITE, true},
        {"dragon", STAGE_DRAGON, false},
        {"princess", STAGE_PRINCESS, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startIn(c.stage);
        const eng::RefPtr<MonsterSprite> onTheField = put(Beetle::create(), {700, 300});
        world().getBosses().addBoss();
        MonsterSprite* boss = stageBoss();
        ASSERT_NE(boss, nullptr);
        for (const eng::Sprite* tile : world().getScroller().getGroundTiles()) {
            EXPECT_GT(drawOrder(boss), drawOrder(tile));
        }
        EXPECT_LT(drawOrder(boss), drawOrder(&hero()));
        EXPECT_EQ(drawOrder(boss) > drawOrder(onTheField.get()), c.inFrontOfTheField);
    }
}

TEST_F(BossStageTest, TheBossTimerStopsWhileTheRunIsPausedOrSheIsDead) {
    for (const bool byDeath : {false, true}) {
        SCOPED_TRACE(byDeath ? "death" : "pause");
        startRun();
        step(2000);
        if (byDeath) {
            die();
        } else {
            session().DoPause();
        }
        const unsigned frozenAt = world().getBosses().getBossTimer();
        step(1500);
        EXPECT_EQ(world().getBosses().getBossTimer(), frozenAt);
        if (byDeath) {
            session().heroRevive();
        } else {
            session().DoResume();
        }
        EXPECT_EQ(stepToShow(), 3000 - static_cast<int>(frozenAt));
    }
}

TEST_F(BossStageTest, ACabriteBossBeatenInItsFirstShowLeavesASecondLaterAndTheDragonComes50SecondsAfter) {
    stepToShow();
    const eng::RefPtr<CabriteBoss> boss(bossAs<CabriteBoss>());
    boss->setCabriteBossHp(1);
    holdState(HERO_JUMP_ONE); // she meets its swoop in the air
    ASSERT_GT(stepUntil([&] { return boss->getCabriteBossHp() < 1; }, 222), 0);
    EXPECT_FALSE(hud().getBossHp()->isVisible());
    EXPECT_TRUE(hud().getTotalProcess()->isVisible());
    EXPECT_TRUE(world().getIsBossShow()) << "a dying boss is still on show";

    EXPECT_EQ(stepToStage(STAGE_DRAGON), 60);
    EXPECT_EQ(bossAs<CabriteBoss>(), nullptr);
    EXPECT_FALSE(world().getIsBossShow());
    EXPECT_EQ(stepToShow(), 2999) << "the stage change's own frame is the first of the 3000";
    ASSERT_NE(bossAs<DragonBoss>(), nullptr);
    EXPECT_FLOAT_EQ(bossAs<DragonBoss>()->getScale(), 1.2f);
    EXPECT_TRUE(hud().getBossHp()->isVisible());
    EXPECT_FALSE(hud().getTotalProcess()->isVisible());
}

// What the field gained in a frame, sorted by what brought it.
enum _Arrival { ARRIVAL_FIRE_BALL, ARRIVAL_FIRE_PILLAR, ARRIVAL_ORDINARY };

// Tells a layer's new children from the old by remembering each node it has seen. The first call
// reports the monsters that are already there, and later calls report what came since the call
// before, so an arrival is dated to its frame only if the watch is asked after every step.
class ArrivalWatch {
public:
    // The monsters on the layer that were not there before, by kind of arrival.
    std::vector<_Arrival> newSince(MainLayer& world) {
        std::vector<_Arrival> arrivals;
        for (const eng::RefPtr<eng::Node>& child : world.getChildren()) {
            // insert() gives false for a node already in the set, so a node is sorted once, in the
            // first call that finds it.
            if (!_seen.insert(child.get()).second) {
                continue;
            }
            _held.push_back(child); // a node held is never mistaken for a new one at its address
            // The two kinds of fire are monster sprites as well, so they must be tested before the
            // general case below, or they would count as ordinary.
            if (dynamic_cast<FireBall*>(child.get())) {
                arrivals.push_back(ARRIVAL_FIRE_BALL);
            } else if (dynamic_cast<FirePillarMonster*>(child.get())) {
                arrivals.push_back(ARRIVAL_FIRE_PILLAR);
            } else if (auto* monster = dynamic_cast<MonsterSprite*>(child.get());
                       monster && monster->getMonsterType() != MONSTER_TOOTH &&
                       monster->getMonsterType() != MONSTER_NONE) {
                // Darts come from flowers already there; bosses carry no kind.
                arrivals.push_back(ARRIVAL_ORDINARY);
            }
        }
        return arrivals;
    }

private:
    std::set<eng::Node*> _seen;
    std::vector<eng::RefPtr<eng::Node>> _held;
};

TEST_F(BossStageTest, TheDragonRainsOnlyFireAboutSevenBallsToThreePillarsAndOnlyInItsTwoWindows) {
    startIn(STAGE_DRAGON);
    spawnAsInPlay();
    ArrivalWatch watch;
    std::map<_Arrival, int> inShows;
    int ordinaryBetweenShows = 0;
    int showStart = -1;
    // Shows begin on frames 3000, 4200 and so on, so this length holds eight whole shows and ends
    // on the frame where the ninth begins.
    for (int frame = 1; frame <= 3000 + 8 * 1200; ++frame) {
        step();
        // showStart is the frame on which the current show began, or -1 between shows. It is set
        // before the arrivals are sorted, so one that comes on the show's first frame already
        // counts as inside it.
        if (world().getIsBossShow() && showStart < 0) {
            showStart = frame;
        } else if (!world().getIsBossShow()) {
            showStart = -1;
        }
        for (_Arrival arrival : watch.newSince(world())) {
            if (showStart < 0) {
                ordinaryBetweenShows += arrival == ARRIVAL_ORDINARY ? 1 : 0;
                EXPECT_EQ(arrival, ARRIVAL_ORDINARY) << "frame " << frame;
                continue;
            }
            ++inShows[arrival];
            // It sinks in 1.5 s, rains for 4 s, rests 1 s, rains for 4 s, rises in 1.5 s.
            const int intoShow = frame - showStart;
            // In frames: 90 to sink, 240 of rain up to 330, 60 of rest up to 390, 240 of rain up
            // to 630, then 90 to rise, which makes 720.
            const bool inWindow = (intoShow >= 90 && intoShow <= 330) || (intoShow >= 390 && intoShow <= 630);
            EXPECT_TRUE(inWindow) << intoShow << " frames into a show";
        }
    }
    EXPECT_EQ(inShows[ARRIVAL_ORDINARY], 0);
    const int fire = inShows[ARRIVAL_FIRE_BALL] + inShows[ARRIVAL_FIRE_PILLAR];
    EXPECT_GE(fire, 8 * 7) << "about 8 fires a show";
    const double ballShare = static_cast<double>(inShows[ARRIVAL_FIRE_BALL]) / fire;
    // Seven balls to three pillars is a share of 0.7. The draws are random here, so 0.15 is
    // allowed on either side.
    EXPECT_GT(ballShare, 0.55);
    EXPECT_LT(ballShare, 0.85);
    EXPECT_GT(ordinaryBetweenShows, 20) << "the stage's own monsters come between the shows";
}

TEST_F(BossStageTest, ThePrincessThrowsFiveSwordsAShowEachThreeQuartersOfASecondAfterSheShows) {
    startIn(STAGE_PRINCESS);
    stepToShow();
    PrincessBoss* princess = bossAs<PrincessBoss>();
    ASSERT_NE(princess, nullptr);
    std::vector<int> shows;
    std::vector<int> throws;
    std::vector<int> vanishes;
    const eng::Sprite* sword = nullptr;
    bool atRightEdge = false;
    for (int frame = 0; frame <= 720 && world().getIsBossShow(); ++frame) {
        const bool atEdge = princess->getPositionX() == MainLayer::rightDown.x;
        if (atEdge && !atRightEdge) {
            shows.push_back(frame);
            // Her throws start at least 100 above the ground line; her last show at the top, on the sky line.
            if (shows.size() <= 5) {
                EXPECT_GE(princess->getPositionY(), MainLayer::leftDown.y + 100) << "throw " << shows.size();
            } else {
                EXPECT_NEAR(princess->getPositionY(), MainLayer::rightUp.y, 0.01) << "the show's end";
            }
        } else if (!atEdge && atRightEdge && princess->getPositionX() == -960) {
            vanishes.push_back(frame);
        }
        atRightEdge = atEdge;
        const eng::Sprite* flying = world().getBosses().getBossSword();
        if (flying && flying != sword) {
            throws.push_back(frame);
            // The stand-in sword is 40 high: its middle stands 20 above the ground line, less 10.
            EXPECT_EQ(flying->getPosition(),
                      eng::Vec2(MainLayer::rightDown.x + 20, MainLayer::leftDown.y + 10))
                << "on the ground, just ahead of her";
        }
        sword = flying;
        step();
    }
    // Five throws 2 s apart, then she shows once more at the top and sinks through the screen; the show's
    // actions first step in the frame after the timer began it.
    EXPECT_EQ(shows, (std::vector<int>{1, 120, 240, 360, 480, 600}));
    ASSERT_EQ(throws.size(), 5u);
    ASSERT_EQ(vanishes.size(), 5u);
    for (std::size_t i = 0; i < throws.size(); ++i) {
        EXPECT_EQ(throws[i] - shows[i], 45) << "throw " << i;
        EXPECT_EQ(vanishes[i] - throws[i], 30) << "throw " << i;
    }
    EXPECT_FALSE(world().getIsBossShow()) << "a show lasts 12 s";
    EXPECT_EQ(world().getBosses().getBossSword(), nullptr) << "each sword leaves after its 1.2 s flight";
}

TEST_F(BossStageTest, AfterThePrincessTheEndStageHasNoBossNoBarAndOrdinaryMonstersKeepComing) {
    startIn(STAGE_PRINCESS);
    stepToShow();
    bossAs<PrincessBoss>()->setPrincessBossHp(2);
    world().doClear();
    EXPECT_EQ(stepToStage(STAGE_END), 90);
    spawnAsInPlay();
    ArrivalWatch watch;
    int ordinary = 0;
    for (int frame = 0; frame < 3 * 3600; ++frame) {
        step();
        ASSERT_EQ(stageBoss(), nullptr) << "frame " << frame;
        ASSERT_FALSE(world().getIsBossShow());
        ordinary += static_cast<int>(watch.newSince(world()).size());
    }
    EXPECT_FALSE(hud().getBossHp()->isVisible());
    EXPECT_TRUE(hud().getTotalProcess()->isVisible());
    EXPECT_GT(ordinary, 100);
}

TEST_F(BossStageTest, EachDeathShowsTheBannerThreeExplosionsAndItsPointsAndTheBossLeavesWithThemAll) {
    struct Case {
        const char* name;
        _GameStage stage;
        int points;
        int framesToLeave;
        _GameStage next;
        int minBombs; // the cabrite boss's fall can cut the third
    };
    const Case cases[] = {
        {"cabrite", STAGE_CABRITE, 10, 60, STAGE_DRAGON, 2},
        {"dragon", STAGE_DRAGON, 50, 90, STAGE_PRINCESS, 3},
        {"princess", STAGE_PRINCESS, 100, 90, STAGE_END, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startIn(c.stage);
        stepToShow();
        const eng::RefPtr<MonsterSprite> boss(stageBoss());
        leaveStageBossHp(2);
        const int before = killPoints();
        world().doClear();
        EXPECT_EQ(killPoints() - before, c.points);
        EXPECT_EQ(world().getRunScore().getAwardNode()->getPosition(), boss->getPosition())
            << "popped up at it";
        EXPECT_EQ(banners(), 1);
        EXPECT_EQ(timesPlayed("finalKIll.ogg"), 1);
        EXPECT_FALSE(hud().getBossHp()->isVisible());

        step(18);
        EXPECT_EQ(banners(), 1);
        step(31);
        EXPECT_EQ(bombsOn(*boss).size(), 2u) << "0 and 0.5 s into the death";
        const eng::Size size = boss->getContentSize();
        for (Bomb* bomb : bombsOn(*boss)) {
            EXPECT_GE(bomb->getPositionX(), std::floor(size.width / 2 - 40));
            EXPECT_LE(bomb->getPositionX(), std::floor(size.width / 2 - 40) + 90);
            EXPECT_GE(bomb->getPositionY(), std::floor(size.height / 2 - 40));
            EXPECT_LE(bomb->getPositionY(), std::floor(size.height / 2 - 40) + 90);
        }
        EXPECT_EQ(stepToStage(c.next) + 49, c.framesToLeave);
        EXPECT_GE(static_cast<int>(bombsOn(*boss).size()), c.minBombs);
        EXPECT_GE(timesPlayed("bombbang.ogg"), c.minBombs);
        EXPECT_EQ(banners(), 0) << "the banner goes after 1 s";

        // Gone with everything it ran: its fall, its explosions and their call-backs.
        EXPECT_EQ(stageBoss(), nullptr);
        EXPECT_EQ(boss->getParent(), nullptr);
        EXPECT_EQ(boss->getNumberOfRunningActions(), 0u);
        for (Bomb* bomb : bombsOn(*boss)) {
            EXPECT_EQ(bomb->getNumberOfRunningActions(), 0u);
        }
        const int bangs = timesPlayed("bombbang.ogg");
        step(120);
        EXPECT_EQ(timesPlayed("bombbang.ogg"), bangs);
        EXPECT_FALSE(world().getIsBossShow());
    }
}

TEST_F(BossStageTest, ABossDeathStartsOnceWhateverMeetsItInTheSameFrame) {
    stepToShow();
    CabriteBoss* boss = bossAs<CabriteBoss>();
    boss->setCabriteBossHp(1);
    // The call book, a second screen clear and her strike from the air all land in one frame.
    holdState(HERO_JUMP_ONE);
    boss->stopAllActions();
    boss->setPosition(MainLayer::heroPosition + eng::Vec2(40, 40));
    const int before = killPoints();
    world().clearMonster();
    world().doClear();
    step();
    EXPECT_EQ(killPoints() - before, 10);
    EXPECT_EQ(banners(), 1);
    EXPECT_EQ(timesPlayed("finalKIll.ogg"), 1);
    EXPECT_EQ(timesPlayed("hit_enemy.ogg"), 0) << "a beaten boss is hit no more";

    // Another call book while it falls clears the field and leaves the boss to its death.
    put(Beetle::create(), {600, 300});
    world().clearMonster();
    EXPECT_EQ(boss->getCabriteBossHp(), -1);
    EXPECT_TRUE(world().getField().getBarrierMonsters().empty());
    EXPECT_EQ(stepToStage(STAGE_DRAGON), 59);
    EXPECT_EQ(banners(), 0);
    EXPECT_EQ(timesPlayed("finalKIll.ogg"), 1);
}

} // namespace
