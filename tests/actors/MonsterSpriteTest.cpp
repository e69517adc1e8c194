/*
 * Checks the ordinary monsters on the fixture's scene: the frame and kind they are made with, how
 * their animations run, how a hole's size setters act, and the rectangles used for collisions.
 * Most checks are tables of cases holding a factory or a member pointer, so that each case works
 * on a monster of its own. Animation cases put the monster in the scene, step the director a set
 * number of 1/60 s frames and then compare the shown frame with the one in the cache. Tests that
 * remove frames rely on the fixture to restore the cache.
 */
#include "actors/Beetle.h"
#include "actors/Deer.h"
#include "actors/FireBall.h"
#include "actors/FirePillarMonster.h"
#include "actors/Flower.h"
#include "actors/HoleMonster.h"
#include "actors/StoneMonster.h"
#include "run/MainLayer.h"
#include "tests/actors/MonsterTestFixture.h"
#include "tests/support/LogCapture.h"

#include <cstdio>
#include <functional>
#include <string>

namespace {

using MonsterSpriteTest = MonsterTest;

// The stone and the hole share smallstone.png as their first frame, so only the kind tells them
// apart. MONSTER_NONE in the table means that the kind is not checked.
TEST_F(MonsterSpriteTest, EachMonsterStartsOnItsFirstFrameWithItsKind) {
    struct Case {
        const char* name;
        std::function<MonsterSprite*()> make;
        const char* firstFrame;
        _MonsterType kind;
    };
    const Case cases[] = {
        {"beetle", [] { return Beetle::create(); }, "plan0001.png", MONSTER_BEETLE},
        {"deer", [] { return Deer::create(); }, "deer1.png", MONSTER_DEER},
        {"flower", [] { return Flower::create(); }, "flower1.png", MONSTER_FLOWER},
        {"stone", [] { return StoneMonster::create(); }, "smallstone.png", MONSTER_STONE},
        {"hole", [] { return HoleMonster::create(); }, "smallstone.png", MONSTER_HOLE},
        {"fire pillar", [] { return FirePillarMonster::create(); }, "fireOut1.png", MONSTER_FIRE_PILLAR},
        {"fire ball", [] { return FireBall::create(); }, "fireBall1.png", MONSTER_FIREBALL},
        {"dart", [] { return MonsterSprite::createWithFileName("dart.png"); }, "dart.png", MONSTER_NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MonsterSprite* monster = c.make();
        // The checks below go through the pointer, and a factory answers null when its first frame
        // is not in the cache.
        ASSERT_NE(monster, nullptr);
        EXPECT_TRUE(shows(monster, c.firstFrame));
        if (c.kind != MONSTER_NONE) {
            EXPECT_EQ(monster->getMonsterType(), c.kind);
        }
    }
}

// One case goes through a monster's own create() and the other through the base class's factory by
// file name, so both ways of making a sprite have to fail with null and a single logged line.
TEST_F(MonsterSpriteTest, WithoutItsFirstFrameAMonsterIsNotMadeAndOneLineNamesTheFrame) {
    eng::SpriteFrameCache::getInstance()->removeSpriteFrameByName("plan0001.png");
    eng::SpriteFrameCache::getInstance()->removeSpriteFrameByName("lightBall.png");
    struct Case {
        const char* frame;
        std::function<MonsterSprite*()> make;
    };
    const Case cases[] = {
        {"plan0001.png", [] { return Beetle::create(); }},
        {"lightBall.png", [] { return MonsterSprite::createWithFileName("lightBall.png"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        testsupport::LogCapture log;
        EXPECT_EQ(c.make(), nullptr);
        ASSERT_EQ(log.problems().size(), 1u);
        EXPECT_NE(log.problems()[0].find(c.frame), std::string::npos) << log.problems()[0];
    }
}

// Both deer come from the same create(); it is the walk they are given that decides the kind they
// report, so blackWalk() has to change the kind as well as the frames.
TEST_F(MonsterSpriteTest, ADeerReportsTheColoursItWalksIn) {
    Deer* normal = Deer::create();
    Deer* dark = Deer::create();
    scene()->addChild(normal);
    scene()->addChild(dark);
    normal->walk();
    dark->blackWalk();
    runFrames(5); // one frame of 1/12 s
    EXPECT_EQ(normal->getMonsterType(), MONSTER_DEER);
    EXPECT_EQ(dark->getMonsterType(), MONSTER_DEER_BLACK);
    EXPECT_TRUE(shows(normal, "deer2.png"));
    EXPECT_TRUE(shows(dark, "blackDeer2.png"));
}

// A fresh monster of class M added to the scene, playing the action its getter hands out.
template <class M> std::function<eng::Sprite*(eng::Scene*)> playing(eng::ActionInterval* (M::*action)()) {
    // The member pointer is captured by value, and the monster is made only when the returned
    // function is called with a scene. A table can thus be built first, and each monster sees the
    // cache as it stands at its own start.
    return [action](eng::Scene* scene) {
        M* monster = M::create();
        scene->addChild(monster);
        monster->runAction((monster->*action)());
        return monster;
    };
}

// The animations play their frames at their pace; the once-played ones stop on their last frame, the loops
// start over.
TEST_F(MonsterSpriteTest, AnimationsPlayTheirFramesAtTheirPaceAndLoopOrStopAsTheyShould) {
    struct Case {
        const char* name;
        std::function<eng::Sprite*(eng::Scene*)> start;
        int frames; // engine frames of 1/60 s
        const char* shown;
        bool stillRunning;
    };
    // The frame counts are picked to land on a telling moment. A frame of 1/12 s lasts 5 engine
    // frames, so the deer's 25 show its sixth picture and the flower's 10 bring frames 4-5 round
    // to 4 again. The stone needs 4 x 3 = 12 and the rising pillar 6 x 2.5 = 15. The fire ball
    // still runs at 96 and has stopped by 100, so its five passes take at most 20 frames each.
    const Case cases[] = {
        {"beetle flaps, then starts over", playing(&Beetle::getRunAction), 20, "plan0001.png", true},
        {"deer walks on frames 1-6", playing(&Deer::getWalkAction), 25, "deer6.png", true},
        {"flower drifts on frames 1-2", playing(&Flower::getRunAction), 5, "flower2.png", true},
        {"flower shoots on frames 4-5", playing(&Flower::getRun2Action), 10, "flower4.png", true},
        {"stone breaks in 4 frames of 1/20 s", playing(&StoneMonster::getBreakAction), 12, "stonebreak4.png",
         false},
        {"hole shakes once", playing(&HoleMonster::getShakeAction), 25, "bighole5.png", false},
        {"green hole shakes once", playing(&HoleMonster::getShakeGreenAction), 25, "bigholegreen5.png",
         false},
        {"pillar rises in 6 frames of 1/24 s", playing(&FirePillarMonster::getRunAction1), 15, "fireOut6.png",
         false},
        {"pillar burns in a loop", playing(&FirePillarMonster::getRunAction2), 30, "fire1.png", true},
        {"fire ball still burns in its fifth pass", playing(&FireBall::getRunAction1), 96, "fireBall5.png",
         true},
        {"fire ball stops after five passes", playing(&FireBall::getRunAction1), 100, "fireBall5.png", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Sprite* monster = c.start(scene());
        runFrames(c.frames);
        EXPECT_TRUE(shows(monster, c.shown));
        // The shown frame alone cannot tell a loop from an animation that has stopped on the same
        // picture, so the running actions are checked too.
        EXPECT_EQ(monster->getNumberOfRunningActions() > 0, c.stillRunning);
        // The removal comes after the checks because they still read the monster, and it leaves
        // the scene empty for the next case.
        scene()->removeChild(monster, true);
    }
}

TEST_F(MonsterSpriteTest, ALoopWhoseFramesAreAllMissingRunsOnShowingNothingNew) {
    // Its first frame there, a monster is made; a loop of frames that are all missing still takes time.
    for (const char* format : {"blackDeer%d.png", "flower%d.png", "fire%d.png"}) {
        for (int number = 1; number <= 6; ++number) {
            char name[32];
            std::snprintf(name, sizeof name, format, number);
            // flower1.png stays because Flower::create() needs it. The shooting loop uses frames
            // 4-5, so it still finds none of its own. The deer and the pillar start on deer1.png
            // and fireOut1.png, which these patterns do not touch.
            if (std::string(name) != "flower1.png") {
                eng::SpriteFrameCache::getInstance()->removeSpriteFrameByName(name);
            }
        }
    }
    for (auto start : {playing(&Deer::getBlackWalkAction), playing(&Flower::getRun2Action),
                       playing(&FirePillarMonster::getRunAction2)}) {
        eng::Sprite* monster = start(scene());
        runFrames(30);
        // Exactly one action still running after half a second shows that the loop neither ended
        // at once nor was refused for having no pictures.
        EXPECT_EQ(monster->getNumberOfRunningActions(), 1);
        scene()->removeChild(monster, true);
    }
}

// Covers the four combinations of size and colour. A new hole is already green, so setBig() and
// setSmall() have to clear that flag and not merely leave it alone.
TEST_F(MonsterSpriteTest, HoleSizeSettersPickTheFrameAndTheFlags) {
    struct Case {
        const char* name;
        void (HoleMonster::*setter)();
        const char* frame;
        bool isBig;
        bool isGreen;
    };
    const Case cases[] = {
        {"big", &HoleMonster::setBig, "bighole1.png", true, false},
        {"small", &HoleMonster::setSmall, "smallhole.png", false, false},
        {"green big", &HoleMonster::setGreenBig, "bigholegreen1.png", true, true},
        {"green small", &HoleMonster::setGreenSmall, "smallholegreen.png", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HoleMonster* hole = HoleMonster::create();
        EXPECT_TRUE(hole->getIsGreen()) << "green until sized";
        (hole->*c.setter)();
        EXPECT_TRUE(shows(hole, c.frame));
        EXPECT_EQ(hole->getIsBig(), c.isBig);
        EXPECT_EQ(hole->getIsGreen(), c.isGreen);
        EXPECT_FALSE(hole->getIsShaken());
    }
}

// The rectangles are given as left, bottom, width and height. For the flower at 500, 300 that is
// 500 - 80/4 = 480, 300 - 100/5 = 280, 80/2 = 40 and 100/2 = 50.
TEST_F(MonsterSpriteTest, CollisionRectanglesFollowTheirFormulas) {
    struct Case {
        const char* name;
        std::function<MonsterSprite*()> make;
        eng::Vec2 position;
        eng::Rect expected;
    };
    const Case cases[] = {
        // 80 x 100: middle half in width, from a fifth of the height below the centre.
        {"flower", [] { return Flower::create(); }, {500, 300}, {480, 280, 40, 50}},
        // 60 x 45 and 90 x 72: two thirds, from the bottom edge and a third of the width left of centre.
        {"small stone", [] { return StoneMonster::create(); }, {400, 70}, {380, 47.5f, 40, 30}},
        {"big stone",
         [] {
             // With the 90 x 72 picture the left edge is 400 - 90/3 = 370 and the bottom 70 - 72/2
             // = 34, so the rectangle follows the size now shown, not the one the stone was made
             // with.
             StoneMonster* s = StoneMonster::create();
             s->setBig();
             return s;
         },
         {400, 70},
         {370, 34, 60, 48}},
        // 210 and 120 wide: from y = 0 up to 30 below the ground line (at 150), 18 narrower than two thirds.
        {"big hole",
         [] {
             // The width is 210 x 2/3 - 18 = 122, but the left edge stays at 600 - 210/3 = 530, so
             // the 18 comes off the right side alone. The height is 150 - 30 = 120 and does not
             // depend on the hole's own y.
             HoleMonster* h = HoleMonster::create();
             h->setBig();
             return h;
         },
         {600, 30},
         {530, 0, 122, 120}},
        {"small hole",
         [] {
             // The same formula for a width of 120 gives 600 - 40 = 560 on the left and 80 - 18 =
             // 62 across; the height stays 120.
             HoleMonster* h = HoleMonster::create();
             h->setSmall();
             return h;
         },
         {600, 24},
         {560, 0, 62, 120}},
        // 60 x 150: two thirds, from the bottom edge and a quarter of the width left of centre.
        {"fire pillar", [] { return FirePillarMonster::create(); }, {768, 145}, {753, 70, 40, 100}},
        // The base: the node's box in its parent, scale included (60 x 60 at 0.5).
        {"light ball",
         [] {
             // Half of 60 is 30, so the box starts at 960 - 15 and 70 - 15. This is the case that
             // shows scale entering the base rectangle.
             MonsterSprite* m = MonsterSprite::createWithFileName("lightBall.png");
             m->setScale(0.5f);
             return m;
         },
         {960, 70},
         {945, 55, 30, 30}},
        {"beetle", [] { return Beetle::create(); }, {300, 200}, {255, 170, 90, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MonsterSprite* monster = c.make();
        monster->setPosition(c.position);
        EXPECT_EQ(monster->boundingBox(), c.expected);
    }
    Flower* flower = Flower::create();
    flower->setPosition({500, 300});
    // The result is dropped on purpose: the call also stores the rectangle that getBoundRect()
    // hands back. After a move, boundingBox() has to be called again before the stored one matches
    // the new position.
    flower->boundingBox();
    EXPECT_EQ(flower->getBoundRect(), (eng::Rect{480, 280, 40, 50})) << "the flower keeps its last rectangle";
}

} // namespace
