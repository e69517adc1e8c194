/*
 * Checks which monsters the spawner picks for given rolls, stage and boss state, and how it
 * remembers that its last choice was a big obstacle. A call to addMonster stands for one second of
 * play and draws a, b and c: a decides whether the stage's row is used, b picks from the row, and
 * c of 1 adds a shell. In the boss shows of the dragon and the princess a does not decide. The
 * mark for big obstacles lives in the spawner and carries over from call to call, so tests that
 * depend on it set it first. Results are compared as the names the fixture's describe gives.
 */
#include "engine/core/Random.h"
#include "tests/run/SpawnTestFixture.h"

#include <utility>

namespace {

using Spawns = std::vector<std::string>;

using Stage = SpawnConditions;

constexpr Stage CABRITE{.stage = STAGE_CABRITE};
// The timer counts frames at 60 a second: 601 is just past 10 s, 1199 is the last frame before 20
// s and 1200 is 20 s exactly. The highest a that passes changes with it, from 50 to 70 and then to
// 60.
constexpr Stage CABRITE_11S{.stage = STAGE_CABRITE, .bossTimer = 601};
constexpr Stage CABRITE_19S{.stage = STAGE_CABRITE, .bossTimer = 1199};
constexpr Stage CABRITE_20S{.stage = STAGE_CABRITE, .bossTimer = 1200};
constexpr Stage CABRITE_SHOW{.stage = STAGE_CABRITE, .isBossShow = true};
constexpr Stage DRAGON{.stage = STAGE_DRAGON};
constexpr Stage DRAGON_SHOW{.stage = STAGE_DRAGON, .isBossShow = true};
// During an attack a fourth roll chooses between fire ball and fire pillar; a and b are still
// drawn but do not count, so 100 and 100 bring a pillar all the same.
constexpr Stage DRAGON_ATTACK{.stage = STAGE_DRAGON, .isBossShow = true, .isBossAttacking = true};
constexpr Stage PRINCESS{.stage = STAGE_PRINCESS};
constexpr Stage PRINCESS_SHOW{.stage = STAGE_PRINCESS, .isBossShow = true};
// The flag is set on purpose: the end stage must ignore it and use its ordinary row.
constexpr Stage END_WITH_SHOW_FLAG{.stage = STAGE_END, .isBossShow = true};
constexpr Stage TAIL{.stage = STAGE_TAIL};

TEST_F(SpawnTest, EachStageSpawnsWhatItsTableSaysForTheRolls) {
    const eng::RefPtr<DragonBoss> dragon(DragonBoss::create());
    struct Case {
        const char* name;
        Stage stage;
        bool lastBigBefore;
        std::vector<int> rolls; // a, b, c, then the spawn's own rolls
        Spawns expected;
        bool lastBigAfter;
    };
    // Rolls sit on the edges of the bands, so a limit moved by one shows up. A big obstacle that
    // falls due while the mark is set is withheld, and what happens to the mark then depends on
    // the row: cabrite b 95 clears it, so a big one may come next time, while dragon b 80 keeps
    // it. A failed a leaves the mark alone.
    const Case cases[] = {
        {"cabrite, first 10 s: a 50 passes", CABRITE, false, {50, 1, 2}, {"flower"}, false},
        {"cabrite, first 10 s: a 51 does not", CABRITE, true, {51, 1, 2}, {}, true},
        {"cabrite b 20", CABRITE, true, {1, 20, 2}, {"flower"}, false},
        {"cabrite b 21", CABRITE, true, {1, 21, 2}, {"deer"}, false},
        {"cabrite b 45", CABRITE, false, {1, 45, 2}, {"deer"}, false},
        {"cabrite b 46", CABRITE, false, {1, 46, 2}, {"beetle"}, false},
        {"cabrite b 70", CABRITE, true, {1, 70, 2}, {"beetle"}, false},
        {"cabrite b 71", CABRITE, true, {1, 71, 2}, {"small stone"}, false},
        {"cabrite b 85", CABRITE, false, {1, 85, 2}, {"small stone"}, false},
        {"cabrite b 86", CABRITE, false, {1, 86, 2}, {"big stone"}, true},
        {"cabrite b 95 after a big one", CABRITE, true, {1, 95, 2}, {}, false},
        {"cabrite b 96 keeps the mark", CABRITE, true, {1, 96, 2}, {}, true},
        {"cabrite b 100", CABRITE, false, {1, 100, 2}, {}, false},
        {"cabrite 10-20 s: a 70 passes", CABRITE_11S, false, {70, 1, 2}, {"flower"}, false},
        {"cabrite 10-20 s: a 71 does not", CABRITE_11S, false, {71, 1, 2}, {}, false},
        {"cabrite just before 20 s: a 70", CABRITE_19S, false, {70, 1, 2}, {"flower"}, false},
        {"cabrite from 20 s: a 61 does not", CABRITE_20S, false, {61, 1, 2}, {}, false},
        {"cabrite from 20 s: a 60 passes", CABRITE_20S, false, {60, 1, 2}, {"flower"}, false},
        {"cabrite boss show: monsters go on", CABRITE_SHOW, false, {1, 46, 2}, {"beetle"}, false},
        {"tail: nothing", TAIL, false, {1, 1, 2}, {}, false},
        {"dragon: a 81 does not", DRAGON, false, {81, 1, 2}, {}, false},
        {"dragon a 80 b 20", DRAGON, true, {80, 20, 2}, {"beetle"}, false},
        {"dragon b 21", DRAGON, false, {1, 21, 2}, {"deer"}, false},
        {"dragon b 40", DRAGON, false, {1, 40, 2}, {"deer"}, false},
        {"dragon b 41", DRAGON, false, {1, 41, 2}, {"flower"}, false},
        {"dragon b 51", DRAGON, true, {1, 51, 2}, {"small stone"}, false},
        {"dragon b 66", DRAGON, false, {1, 66, 2}, {"big stone"}, true},
        {"dragon b 80 after a big one keeps the mark", DRAGON, true, {1, 80, 2}, {}, true},
        {"dragon b 81", DRAGON, true, {1, 81, 2}, {"small green hole"}, false},
        {"dragon b 90", DRAGON, false, {1, 90, 2}, {"small green hole"}, false},
        {"dragon b 91", DRAGON, false, {1, 91, 2}, {"big green hole"}, true},
        {"dragon b 100 after a big one", DRAGON, true, {1, 100, 2}, {}, false},
        {"dragon show between attacks", DRAGON_SHOW, false, {1, 1, 2}, {}, false},
        {"dragon attack d 7", DRAGON_ATTACK, false, {1, 1, 2, 7}, {"fire ball"}, false},
        {"dragon attack d 8", DRAGON_ATTACK, false, {1, 1, 2, 8}, {"fire pillar"}, false},
        {"dragon attack d 10", DRAGON_ATTACK, true, {100, 100, 2, 10}, {"fire pillar"}, true},
        {"princess: a 91 does not", PRINCESS, false, {91, 1, 2}, {}, false},
        {"princess a 90 b 20", PRINCESS, true, {90, 20, 2}, {"beetle"}, false},
        {"princess b 21", PRINCESS, false, {1, 21, 2}, {"deer"}, false},
        {"princess b 31", PRINCESS, false, {1, 31, 2}, {"flower"}, false},
        {"princess b 41", PRINCESS, true, {1, 41, 2}, {"small stone"}, false},
        {"princess b 56", PRINCESS, false, {1, 56, 2}, {"big stone"}, true},
        {"princess b 70 after a big one", PRINCESS, true, {1, 70, 2}, {}, false},
        {"princess b 71 keeps the mark", PRINCESS, true, {1, 71, 2}, {"small green hole"}, true},
        {"princess b 86", PRINCESS, false, {1, 86, 2}, {"big green hole"}, true},
        {"princess b 100 after a big one", PRINCESS, true, {1, 100, 2}, {}, false},
        {"princess show: b 30 a light ball", PRINCESS_SHOW, false, {100, 30, 2}, {"light ball"}, false},
        {"princess show: b 31 nothing", PRINCESS_SHOW, false, {1, 31, 2}, {}, false},
        {"end: no boss test, a 90 b 86", END_WITH_SHOW_FLAG, false, {90, 86, 2}, {"big green hole"}, true},
        {"end: a 91 does not", END_WITH_SHOW_FLAG, false, {91, 1, 2}, {}, false},
        {"a shell with c 1", CABRITE, false, {1, 1, 1}, {"shell", "flower"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before the snapshot and before the case's rolls are queued: it spawns with
        // rolls of its own, which would otherwise come after the case's and leave the mark to the
        // wrong draws.
        markLastSpawnBig(c.lastBigBefore);
        const std::vector<eng::Node*> before = children();
        for (int roll : c.rolls) {
            rolls({roll});
        }
        // The table is constant and the dragon exists only at run time, so it is filled into a
        // copy. The attack cases need it as the source of the fire.
        Stage now = c.stage;
        now.dragon = dragon.get();
        spawner().addMonster(now);
        std::vector<std::string> spawned = spawnedSince(before);
        // Both lists are sorted because the order in which a shell and a monster join the layer is
        // not part of the rule.
        std::sort(spawned.begin(), spawned.end());
        Spawns expected = c.expected;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(spawned, expected);
        EXPECT_EQ(spawner().getLastSpawnBig(), c.lastBigAfter);
    }
}

TEST_F(SpawnTest, ARollOfAHundredSpawnsNothingOrdinaryButCOneStillBringsAShell) {
    // Boss shows are left out because a does not hold anything back there: the table has a light
    // ball with a at 100.
    for (const Stage& stage :
         {CABRITE, CABRITE_11S, CABRITE_20S, DRAGON, PRINCESS, Stage{.stage = STAGE_END}}) {
        SCOPED_TRACE(stage.stage);
        for (int b : {1, 21, 46, 71, 86, 91}) {
            SCOPED_TRACE(b);
            const std::vector<eng::Node*> before = children();
            // All three dice are drawn even when a fails. If b were skipped, c would take its
            // value, and a b of 21 would bring no shell.
            rolls({100, b, 1});
            spawner().addMonster(stage);
            EXPECT_EQ(spawnedSince(before), Spawns{"shell"});
        }
    }
}

TEST_F(SpawnTest, TheSecondSceneryBringsDarkDeerAndHolesThatAreNotGreen) {
    Stage secondScenery = PRINCESS;
    secondScenery.scene = GAME_SCENE_SECOND;
    struct Case {
        int b;
        const char* expected;
    };
    for (const Case& c : {Case{21, "dark deer"}, Case{71, "small hole"}, Case{86, "big hole"}}) {
        SCOPED_TRACE(c.expected);
        // The big hole at b 86 is withheld while the mark is set, so the mark is cleared first.
        markLastSpawnBig(false);
        const std::vector<eng::Node*> before = children();
        rolls({1, c.b, 2});
        spawner().addMonster(secondScenery);
        EXPECT_EQ(spawnedSince(before), Spawns{c.expected});
    }
}

TEST_F(SpawnTest, WhileTheSceneryKeepsTheFieldEmptyNothingSpawnsAndNoDiceRoll) {
    std::vector<eng::Node*> before = children();
    rolls({1, 1, 1});
    spawner().addMonster({.isFieldKeptEmpty = true});
    EXPECT_EQ(spawnedSince(before), Spawns{});
    EXPECT_EQ(drawsLeft(), 3u) << "not even the dice are rolled";

    // The three rolls left over from the blocked call are used now: a 1 and b 1 bring a monster
    // and c 1 a shell, hence two spawns. The old snapshot still holds, as the first call added
    // nothing.
    spawner().addMonster({});
    EXPECT_EQ(spawnedSince(before).size(), 2u);
}

// The real scenery change of a run, with dice that would spawn a deer and a shell every second.
TEST_F(SpawnTest, NoSpawnAtAllForTheWholeSceneryChange) {
    world().getDraws().setSource([] { return 20; }); // a = 21, b = 21: a deer; c = 21: no shell
    // The fixture takes the spawner off its timer; this puts it back at once a second, so the
    // spawns come from the running world.
    world().schedule(&MainLayer::addMonster, 1.0f);
    int changingFrames = 0;
    std::vector<eng::Node*> before = children();
    // Gives up after 3600 frames, a minute of play, so that a scenery that never changes fails the
    // check below and does not hang the test.
    for (int frame = 0; frame < 60 * 60 && world().getGameScene() == GAME_SCENE_FIRST; ++frame) {
        scenario().step();
    }
    ASSERT_EQ(world().getGameScene(), GAME_SCENE_SECOND) << "the fixture's background is short";
    while (world().getScroller().keepsFieldEmpty()) {
        // A new snapshot for each frame ties a spawn to the frame that brought it.
        before = children();
        scenario().step();
        ++changingFrames;
        EXPECT_EQ(spawnedSince(before), Spawns{}) << "frame " << changingFrames << " of the change";
    }
    // At 60 frames a second the timer comes due at least twice in more than 120 frames, so an
    // empty field cannot be just the gap between two spawns.
    EXPECT_GT(changingFrames, 120) << "the change spans several spawner seconds";
}

// Every second picks a row (a = 1), b and the rest are random: no two seconds in a row bring big ones.
TEST_F(SpawnTest, TwoBigObstaclesNeverFollowEachOther) {
    // A fixed seed gives the same 2000 seconds for each stage on every run, so a failure can be
    // repeated.
    eng::Random::fixSeed(7);
    bool nextIsA = false;
    // The first draw after nextIsA is set returns 0, which is roll 1 and passes in each stage;
    // exchange clears the flag, so b, c and the spawn's own draws are random. The flag has to be
    // set again before each addMonster.
    world().getDraws().setSource(
        [&nextIsA] { return std::exchange(nextIsA, false) ? 0 : eng::Random::next(); });
    for (const Stage& stage : {CABRITE, DRAGON, PRINCESS, Stage{.stage = STAGE_END}}) {
        SCOPED_TRACE(stage.stage);
        bool previousBig = false;
        int bigOnes = 0;
        for (int second = 0; second < 2000; ++second) {
            const std::vector<eng::Node*> before = children();
            nextIsA = true;
            spawner().addMonster(stage);
            const Spawns spawned = spawnedSince(before);
            // Matches big stones and big holes of either colour by the start of the name. A shell
            // may come in the same second, so the whole list is searched.
            const bool big = std::any_of(spawned.begin(), spawned.end(),
                                         [](const std::string& name) { return name.starts_with("big"); });
            EXPECT_FALSE(big && previousBig) << "second " << second;
            bigOnes += big ? 1 : 0;
            previousBig = big;
            // No frames are stepped here, so nothing would leave by itself and the layer would
            // fill up over the 2000 calls.
            clearField();
        }
        // Without this the test would pass if big ones never came. In the cabrite row 10 of 100
        // values of b are big, which makes about 180 in 2000 seconds once the withheld ones are
        // taken off.
        EXPECT_GT(bigOnes, 100);
    }
}

} // namespace
