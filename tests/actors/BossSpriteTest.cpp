/*
 * Tests the three boss sprites on their own: hit points, collision squares, animations and what
 * happens when a picture is missing. Bosses that need animating are added to the fixture's scene
 * and moved on by whole frames, with the picture shown or the number of running actions checked
 * afterwards. The animation tests rely on 60 frames a second, so one picture of 1/12 s lasts 5
 * frames.
 */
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

// Hit points are not held at zero: 3 - 1 - 1 - 2 gives -1, and code that asks whether a boss is
// beaten must test for less than 1, not for exactly 0. Four hits of 2 bring the other two from 8
// to 0. The total stays as it was.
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

TEST_F(BossSpriteTest, TheCabriteSquareIsAtItsPicturesLowerLeftTheOthersAreCentredAndScaleIsIgnored) {
    CabriteBoss* cabrite = CabriteBoss::create(); // 160 x 120
    DragonBoss* dragon = DragonBoss::create();
    PrincessBoss* princess = PrincessBoss::create();
    for (eng::Node* boss : std::initializer_list<eng::Node*>{cabrite, dragon, princess}) {
        boss->setPosition({500, 300});
        boss->setScale(1.2f);
    }
    // The cabrite's picture reaches 80 left of and 60 below its centre, so its square starts at
    // (500 - 80, 300 - 60). The others start 50 left and 50 below, at (450, 250). Had the scale of
    // 1.2 counted, the cabrite's corner would be at x = 404.
    EXPECT_EQ(cabrite->getCollisionRect(), eng::Rect(420, 240, 100, 100));
    EXPECT_EQ(dragon->getCollisionRect(), eng::Rect(450, 250, 100, 100));
    EXPECT_EQ(princess->getCollisionRect(), eng::Rect(450, 250, 100, 100));
}

TEST_F(BossSpriteTest, TheDragonsDeathLoopShowsOneTwoThreeTwoAgainAndAgain) {
    DragonBoss* dragon = DragonBoss::create();
    scene()->addChild(dragon);
    dragon->runAction(dragon->getRunAction2());
    // This frame puts picture 1 on show. Each step of 5 frames then lands on the next picture,
    // which is why the expected list begins with 2; eight steps cover the round of four twice.
    runFrames(1); // the loop's first frame shows as it starts
    std::vector<int> shown;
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

// Two cabrites are needed, one flying and one dying, since each sprite is judged by its own count
// of actions. After 120 frames a loop still counts as one action, while the sword, 9 x 5 = 45
// frames long, has ended and left its last picture.
TEST_F(BossSpriteTest, FlightsLoopWhileTheDeathAndTheSwordPlayOnceAndStopOnTheirLastFrame) {
    CabriteBoss* cabrite = CabriteBoss::create();
    DragonBoss* dragon = DragonBoss::create();
    PrincessBoss* princess = PrincessBoss::create();
    CabriteBoss* dying = CabriteBoss::create();
    for (eng::Node* boss : std::initializer_list<eng::Node*>{cabrite, dragon, princess, dying}) {
        scene()->addChild(boss);
    }
    cabrite->runAction(cabrite->getRunAction2());
    dragon->fly();
    princess->runAction(princess->getSwordAction());
    dying->runAction(dying->getRunAction3());
    runFrames(60 * 2);
    EXPECT_EQ(cabrite->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(dragon->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(princess->getNumberOfRunningActions(), 0u) << "nine frames at 1/12 s";
    EXPECT_TRUE(shows(princess, "princess09.png"));
    EXPECT_EQ(dying->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(shows(dying, "die04.png"));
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
        eng::SpriteFrameCache::getInstance()->removeSpriteFrameByName(c.frame);
        // Starts a new capture for each case, so the count of one covers only this boss's failed
        // creation.
        testsupport::LogCapture log;
        EXPECT_EQ(c.make(), nullptr);
        // Stops the test here unless there is exactly one line, because the next check reads the
        // first entry.
        ASSERT_EQ(log.problems().size(), 1u);
        EXPECT_NE(log.problems()[0].find(c.frame), std::string::npos) << log.problems()[0];
    }
}

} // namespace
