/*
 * Drives the three boss sprites and checks their hit points, collision squares, frame animations
 * and the cues they tell. The animation and cue tests step the director in frames of 1/60 s, so a
 * duration in seconds becomes an exact frame count. A recording object notes each cue with the
 * frame it came on, and one table takes every boss through the same show and death. The last test
 * removes frames from the shared cache, which the fixture purges afterwards and fills again for
 * the next test.
 */
#include "actors/BossCues.h"
#include "actors/CabriteBoss.h"
#include "actors/DragonBoss.h"
#include "actors/PrincessBoss.h"
#include "tests/actors/MonsterTestFixture.h"
#include "tests/support/LogCapture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using BossSpriteTest = MonsterTest;

// Hit points are not clamped at zero: the cabrite goes 3, 2, 1, -1, while four hits of 2 bring the
// others from 8 to exactly 0. A check for a beaten boss therefore has to ask for less than 1, not
// for equality with 0.
TEST_F(BossSpriteTest, ANewBossHasFullHitPointsAndIsBeatenBelowOne) {
    CabriteBoss* cabrite = CabriteBoss::create();
    DragonBoss* dragon = DragonBoss::create();
    PrincessBoss* princess = PrincessBoss::create();
    EXPECT_EQ(cabrite->getCabriteBossHp(), 3);
    EXPECT_EQ(cabrite->getCabriteBossTotalHp(), 3);
    EXPECT_EQ(dragon->getDragonBossHp(), 8);
    EXPECT_EQ(dragon->getDragonBossTotalHp(), 8);
    EXPECT_EQ(princess->getPrincessBossHp(), 8);
    EXPECT_EQ(princess->getPrincessBossTotalHp(), 8);

    cabrite->beAttacked(1);
    cabrite->beAttacked(1);
    cabrite->beAttacked(2);
    EXPECT_EQ(cabrite->getCabriteBossHp(), -1) << "a last hit of 2 on 1 point leaves it beaten";
    EXPECT_EQ(cabrite->getCabriteBossTotalHp(), 3);
    for (int hit = 0; hit < 4; ++hit) {
        dragon->beAttacked(2);
        princess->beAttacked(2);
    }
    EXPECT_EQ(dragon->getDragonBossHp(), 0);
    EXPECT_EQ(princess->getPrincessBossHp(), 0);
}

// Each square is 100 by 100. The cabrite's starts at 500 - 160/2 = 420 and 300 - 120/2 = 240, its
// unscaled picture's corner; at scale 1.2 that corner would lie at 404, 228. The other two start
// at 500 - 50 and 300 - 50.
TEST_F(BossSpriteTest, TheCabriteSquareIsAtItsPicturesLowerLeftTheOthersAreCentredAndScaleIsIgnored) {
    CabriteBoss* cabrite = CabriteBoss::create(); // 160 x 120
    DragonBoss* dragon = DragonBoss::create();
    PrincessBoss* princess = PrincessBoss::create();
    for (eng::Node* boss : std::initializer_list<eng::Node*>{cabrite, dragon, princess}) {
        boss->setPosition({500, 300});
        boss->setScale(1.2f);
    }
    EXPECT_EQ(cabrite->getCollisionRect(), eng::Rect(420, 240, 100, 100));
    EXPECT_EQ(dragon->getCollisionRect(), eng::Rect(450, 250, 100, 100));
    EXPECT_EQ(princess->getCollisionRect(), eng::Rect(450, 250, 100, 100));
}

TEST_F(BossSpriteTest, TheDragonsDeathLoopShowsOneTwoThreeTwoAgainAndAgain) {
    DragonBoss* dragon = DragonBoss::create();
    scene()->addChild(dragon);
    dragon->runAction(dragon->getRunAction2());
    runFrames(1); // the loop's first frame shows as it starts
    std::vector<int> shown;
    // Eight steps cover the four-frame loop twice, so the wrap from 2 back to 1 and on to 2 is
    // seen as well. The list begins with 2 because frame 1 was already on show before the first
    // step. A step showing none of the three frames adds nothing, which makes the list too short
    // and fails the comparison.
    for (int step = 0; step < 8; ++step) {
        runFrames(5); // 1/12 s
        for (int number : {1, 2, 3}) {
            if (shows(dragon, ("dragonDie" + std::to_string(number) + ".png").c_str())) {
                shown.push_back(number);
            }
        }
    }
    EXPECT_EQ(shown, (std::vector<int>{2, 3, 2, 1, 2, 3, 2, 1}));
}

TEST_F(BossSpriteTest, FlightsLoopWhileTheDeathAndTheSwordPlayOnceAndStopOnTheirLastFrame) {
    CabriteBoss* cabrite = CabriteBoss::create();
    DragonBoss* dragon = DragonBoss::create();
    PrincessBoss* princess = PrincessBoss::create();
    // A second cabrite is needed because the first one is busy with its looping flight, and both
    // are judged by their count of running actions.
    CabriteBoss* dying = CabriteBoss::create();
    for (eng::Node* boss : std::initializer_list<eng::Node*>{cabrite, dragon, princess, dying}) {
        scene()->addChild(boss);
    }
    cabrite->runAction(cabrite->getRunAction2());
    dragon->fly();
    princess->runAction(princess->getSwordAction());
    dying->runAction(dying->getRunAction3());
    // Two seconds is well past the sword's 9/12 = 0.75 s, so an action that still runs here is a
    // loop.
    runFrames(60 * 2);
    EXPECT_EQ(cabrite->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(dragon->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(princess->getNumberOfRunningActions(), 0u) << "nine frames at 1/12 s";
    EXPECT_TRUE(shows(princess, "princess09.png"));
    EXPECT_EQ(dying->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(shows(dying, "die04.png"));
}

// What a boss's show and death tell the run as they go, on the frames they reach it: the cues a boss is
// handed are all it knows of the run around it.
class CueLog {
public:
    // The cues are bound to this object, so it has to be alive whenever a boss tells one.
    BossCues cues() {
        return {.showEnded = eng::bindMethod(this, &CueLog::showEnded),
                .attackWindowOpens = eng::bindMethod(this, &CueLog::attackWindowOpens),
                .attackWindowCloses = eng::bindMethod(this, &CueLog::attackWindowCloses),
                .swordDrawn = eng::bindMethod(this, &CueLog::swordDrawn),
                .beaten = eng::bindMethod(this, &CueLog::beaten),
                .deathMoveEnded = eng::bindMethod(this, &CueLog::deathMoveEnded),
                .draw = eng::bindMethod(this, &CueLog::draw)};
    }
    void nextFrame() { ++_frame; }
    const std::vector<std::string>& heard() const { return _heard; }

private:
    // The number is the count of nextFrame() calls so far, so a cue told before the first call is
    // noted as frame 0.
    void hear(const char* cue) { _heard.push_back(std::to_string(_frame) + " " + cue); }
    void showEnded() { hear("show ended"); }
    void attackWindowOpens() { hear("window opens"); }
    void attackWindowCloses() { hear("window closes"); }
    void swordDrawn() { hear("sword"); }
    void beaten(BossSprite&) { hear("beaten"); }
    void deathMoveEnded(eng::Node*) { hear("death ended"); }
    // Always answers 0 and notes nothing, so a boss that asks for a draw behaves the same in each
    // run.
    std::int32_t draw() { return 0; }

    int _frame = 0;
    std::vector<std::string> _heard;
};

TEST_F(BossSpriteTest, ShowsAndDeathsTellTheirCuesOnTheFramesTheyReachThem) {
    using Heard = std::vector<std::string>;
    struct Case {
        const char* name;
        std::function<BossSprite*()> make;
        Heard show;  // from the show's start, 12 s of frames
        Heard death; // from the death's start, 2 s of frames
    };
    // Frame numbers are seconds times 60. The cabrite's 3.7 s gives 222; the dragon's steps add up
    // as 90, +240, +60, +240, +90 = 720. The princess's first sword comes at 1 + 45 = 46, the
    // later ones at 120n + 45: 165, 285, 405 and 525.
    const Case cases[] = {
        {"cabrite: 3.7 s; falls for 1 s",
         [] { return CabriteBoss::create(); },
         {"222 show ended"},
         {"0 beaten", "60 death ended"}},
        {"dragon: sinks 1.5 s, two 4 s windows a second apart, rises 1.5 s; drifts for 1.5 s",
         [] { return DragonBoss::create(); },
         {"90 window opens", "330 window closes", "390 window opens", "630 window closes", "720 show ended"},
         {"0 beaten", "90 death ended"}},
        {"princess: shows a frame in, draws her sword 0.75 s into each of five 2 s throws, sinks 2 s; falls "
         "for 1.5 s",
         [] { return PrincessBoss::create(); },
         {"46 sword", "165 sword", "285 sword", "405 sword", "525 sword", "720 show ended"},
         {"0 beaten", "90 death ended"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CueLog log;
        BossSprite* boss = c.make();
        boss->setCues(log.cues());
        scene()->addChild(boss);
        boss->enter();
        boss->attack();
        // These 720 frames reach just far enough to include the two shows that end on frame 720; a
        // shorter loop would lose their last cue.
        for (int frame = 0; frame < 12 * 60; ++frame) {
            // Counting before stepping makes the first step frame 1, so a cue after one second
            // reads 60.
            log.nextFrame();
            runFrames(1);
        }
        EXPECT_EQ(log.heard(), c.show);

        CueLog deathLog;
        // The new log replaces the old one before die(), because "beaten" is told inside that
        // call, ahead of any frame, and has to be noted as 0.
        boss->setCues(deathLog.cues());
        boss->die();
        for (int frame = 0; frame < 2 * 60; ++frame) {
            deathLog.nextFrame();
            runFrames(1);
        }
        EXPECT_EQ(deathLog.heard(), c.death);
    }
}

TEST_F(BossSpriteTest, WithoutItsFirstFrameABossIsNotMadeAndOneLineNamesTheFrame) {
    struct Case {
        const char* frame;
        std::function<eng::Sprite*()> make;
    };
    const Case cases[] = {
        {"flight01.png", [] { return CabriteBoss::create(); }},
        {"dragonfly1.png", [] { return DragonBoss::create(); }},
        {"princess01.png", [] { return PrincessBoss::create(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        // The three cases remove different frames, so one case's removal does not disturb the
        // next.
        eng::SpriteFrameCache::getInstance()->removeSpriteFrameByName(c.frame);
        testsupport::LogCapture log;
        EXPECT_EQ(c.make(), nullptr);
        // The count is asserted, not just expected, since the next line reads the first entry.
        ASSERT_EQ(log.problems().size(), 1u);
        EXPECT_NE(log.problems()[0].find(c.frame), std::string::npos) << log.problems()[0];
    }
}

} // namespace
