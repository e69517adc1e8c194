/*
 * Checks where spawned sprites stand after a counted number of frames and when they leave the
 * field, from obstacles that move at a fixed speed to curved flights. A test scripts the rolls
 * where they matter, calls the spawner directly, steps the scenario and compares the position with
 * a figure or a path function worked out here. New sprites are found by comparing the layer's
 * children with a snapshot taken before the spawn, or as the last entry of the monster list. A
 * RefPtr then holds the sprite, because the layer and the list let go of it when it leaves and the
 * checks still read it.
 */
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "tests/run/SpawnTestFixture.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

TEST_F(SpawnTest, GroundBoundMonstersMoveWithTheGroundAndLeaveAtMinusHalfTheirWidth) {
    struct Case {
        const char* name;
        std::function<void(Spawner&)> spawn;
        float speed; // units per frame
    };
    const Case cases[] = {
        {"small stone", [](Spawner& s) { s.addStone(false); }, 6},
        {"big stone", [](Spawner& s) { s.addStone(true); }, 6},
        {"small hole", [](Spawner& s) { s.addHole(false, GAME_SCENE_FIRST); }, 6},
        {"big hole", [](Spawner& s) { s.addHole(true, GAME_SCENE_FIRST); }, 6},
        {"deer", [](Spawner& s) { s.addDeerAndBranch(GAME_SCENE_FIRST); }, 7.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<eng::Node*> before = children();
        c.spawn(spawner());
        // newChild gives the last child when several are new, so the test first makes sure that
        // there is exactly one named spawn.
        ASSERT_EQ(spawnedSince(before).size(), 1u);
        eng::RefPtr<eng::Node> monster = newChild(before);
        const float startX = monster->getPositionX();
        const float leaveAt = -monster->getContentSize().width / 2;
        EXPECT_GE(startX, MainLayer::DESIGN_WIDTH) << "comes in from beyond the right edge";
        scenario().step(10);
        EXPECT_FLOAT_EQ(monster->getPositionX(), startX - 10 * c.speed);
        // Looks one step ahead, from the real position, so the loop stops just before the step
        // that reaches the limit. A monster 100 wide leaves at -50: from -43 a step of 6 gives -49
        // and it must still be there; from -49 the next would give -55, so the loop ends and the
        // single step after it must remove the monster.
        while (monster->getPositionX() - c.speed > leaveAt) {
            scenario().step();
            ASSERT_TRUE(inBarrier(monster.get()) && onLayer(monster.get()))
                << "still on screen at " << monster->getPositionX();
        }
        scenario().step();
        EXPECT_FALSE(inBarrier(monster.get()));
        EXPECT_FALSE(onLayer(monster.get()));
    }
}

TEST_F(SpawnTest, LightBallsSlideInWithTheGroundAtTheirScale) {
    // These are a, b and c: in the princess's boss show a low b brings a light ball, and a c of 2
    // adds no shell.
    rolls({1, 1, 2});
    spawner().addMonster({.stage = STAGE_PRINCESS, .isBossShow = true});
    ASSERT_FALSE(world().getField().getBarrierMonsters().empty());
    eng::RefPtr<MonsterSprite> ball = world().getField().getBarrierMonsters().back();
    ASSERT_EQ(ball->getMonsterType(), MONSTER_LIGHT_BALL);
    EXPECT_EQ(ball->getPosition(), (eng::Vec2{MainLayer::DESIGN_WIDTH, MainLayer::rightDown.y}));
    EXPECT_FLOAT_EQ(ball->getScaleX(), 0.7f);
    scenario().step(10);
    EXPECT_FLOAT_EQ(ball->getPositionX(), MainLayer::DESIGN_WIDTH - 60);
    // With the 10 frames before, this makes 210 frames, or 1260 units at 6 a frame, by which time
    // the ball must be gone.
    scenario().step(200);
    EXPECT_FALSE(inBarrier(ball.get()));
    EXPECT_FALSE(onLayer(ball.get()));
}

// Flights end by taking their sprite off the layer and out of its list; the seconds are those of the
// flights (at 60 frames a second), give or take a frame.
TEST_F(SpawnTest, FlightsEndByRemovingTheirSprite) {
    const eng::RefPtr<DragonBoss> dragon(DragonBoss::create());
    struct Case {
        const char* name;
        std::vector<int> rolls;
        std::function<void(Spawner&)> spawn;
        const char* kind;
        int frames;
    };
    // The flower's 240 frames are longer than its path: it flies for 120, as the path test below
    // has it, and stays on the layer after that.
    const Case cases[] = {
        {"straight beetle", {6, 1}, [](Spawner& s) { s.addBeetle(); }, "beetle", 192},
        {"curving beetle", {7}, [](Spawner& s) { s.addBeetle(); }, "beetle", 90},
        {"flower", {}, [](Spawner& s) { s.addFlower(); }, "flower", 240},
        {"fire ball", {1}, [&dragon](Spawner& s) { s.fireAttack(*dragon); }, "fire ball", 100},
        {"shell", {1}, [](Spawner& s) { s.addShell(); }, "shell", 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int roll : c.rolls) {
            // The fixture's rolls takes an initializer_list, which cannot be made from a vector,
            // so the values are queued one at a time in the order they will be drawn.
            rolls({roll});
        }
        const std::vector<eng::Node*> before = children();
        c.spawn(spawner());
        eng::Node* sprite = newChild(before);
        ASSERT_NE(sprite, nullptr);
        // The frame count belongs to one kind of sprite, so if the rolls brought another kind the
        // case stops here.
        ASSERT_EQ(describe(sprite), c.kind);
        eng::RefPtr<eng::Node> keep(sprite);
        const bool isShell = inShells(sprite);
        EXPECT_TRUE(isShell || inBarrier(sprite));
        // The two steps bracket the end of the flight: for 192 frames the sprite must still be
        // there after 190 and be gone after 193.
        scenario().step(c.frames - 2);
        EXPECT_TRUE(onLayer(sprite)) << "still flying";
        scenario().step(3);
        EXPECT_FALSE(onLayer(sprite));
        EXPECT_FALSE(inBarrier(sprite));
        EXPECT_FALSE(inShells(sprite));
    }
}

// Where a flight puts its sprite when a share `t` (0 to 1) of its time has passed.
using FlightPath = std::function<eng::Vec2(float t)>;

// A cubic curve from (W, y) by way of two control points to (-10, y): across the screen to just past its
// left edge.
FlightPath crossing(float y, eng::Vec2 control1, eng::Vec2 control2) {
    const eng::Vec2 start{MainLayer::DESIGN_WIDTH, y};
    const eng::Vec2 end{-10, y};
    // Captures by value, since the returned function is called after this one's parameters and
    // locals are gone.
    return [=](float t) {
        const float u = 1 - t;
        // The four weights add up to 1 for each t. Halfway they are 1/8, 3/8, 3/8 and 1/8, so
        // control heights of 130 and 330 give a height of y / 4 + 172.5.
        return start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) +
               end * (t * t * t);
    };
}

// Outside 0 to 1 the share is clamped, so the path waits at its end point. The straight beetle's
// rest below depends on this.
FlightPath line(eng::Vec2 start, eng::Vec2 end) {
    return [=](float t) { return start + (end - start) * std::clamp(t, 0.0f, 1.0f); };
}

TEST_F(SpawnTest, FlightsFollowTheirPathsAcrossTheScreen) {
    constexpr float W = MainLayer::DESIGN_WIDTH;
    constexpr float H = MainLayer::DESIGN_HEIGHT;
    constexpr float BEETLE_Y = H / 2 + 30;
    constexpr float SHELL_Y = H / 2 + 80;
    constexpr float FLOWER_WIDTH = 80; // its stand-in frames
    // A straight beetle at the lowest height a draw gives, 30 above the ground line: 50 units in 60 frames,
    // 12 frames of rest, then the width of the screen in 120 frames.
    const float low = std::floor(MainLayer::leftDown.y) + 30;
    // The first leg is divided by 60 but used up to frame 72, where 72 / 60 = 1.2 is clamped to 1:
    // that is the rest of 12 frames. At frame 48 the share is 0.8 and x is W - 40; at frame 96 the
    // second leg has done 24 of its 120 frames and x is 0.8 * W - 50.
    const FlightPath straightBeetle = [=](float t) {
        const float frame = t * 192;
        return frame <= 72 ? line({W, low}, {W - 50, low})(frame / 60)
                           : line({W - 50, low}, {-50, low})((frame - 72) / 120);
    };
    const FlightPath flower = line({W + FLOWER_WIDTH, H}, {W / 2 + 70, MainLayer::leftUp.y + 100});
    struct Case {
        const char* name;
        std::vector<int> rolls;
        void (Spawner::*spawn)();
        int frames;
        FlightPath path;
    };
    const Case cases[] = {
        {"straight beetle", {1, 1}, &Spawner::addBeetle, 192, straightBeetle},
        {"beetle down first", {7}, &Spawner::addBeetle, 90, crossing(BEETLE_Y, {600, 130}, {200, 330})},
        {"beetle up first", {10}, &Spawner::addBeetle, 90, crossing(BEETLE_Y, {600, 330}, {200, 130})},
        {"shell down first", {5}, &Spawner::addShell, 120, crossing(SHELL_Y, {600, 80}, {200, 480})},
        {"shell up first", {6}, &Spawner::addShell, 120, crossing(SHELL_Y, {600, 480}, {200, 80})},
        {"flower", {}, &Spawner::addFlower, 120, flower},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int roll : c.rolls) {
            rolls({roll});
        }
        const std::vector<eng::Node*> before = children();
        (spawner().*c.spawn)();
        eng::RefPtr<eng::Node> sprite(newChild(before));
        ASSERT_NE(sprite, nullptr);
        int flown = 0;
        // The last sample is one frame short of the end, while the sprite is still in flight.
        // Quarters are rounded down, 90 giving 0, 22, 45, 67 and 89, but the path gets the share
        // of the rounded frame, so both sides agree.
        for (int frame : {0, c.frames / 4, c.frames / 2, 3 * c.frames / 4, c.frames - 1}) {
            scenario().step(frame - flown);
            flown = frame;
            const eng::Vec2 expected = c.path(static_cast<float>(frame) / static_cast<float>(c.frames));
            EXPECT_NEAR(sprite->getPositionX(), expected.x, 0.01f) << "frame " << frame;
            EXPECT_NEAR(sprite->getPositionY(), expected.y, 0.01f) << "frame " << frame;
        }
        // The sprite has not reached its end call-back yet, so it is sent off here before the next
        // case spawns.
        clearField();
    }
}

TEST_F(SpawnTest, AFlowerShootsADartAtTheHeroineGroundSpotAtTheEndOfItsFlight) {
    spawner().addFlower();
    Flower* flower = dynamic_cast<Flower*>(world().getField().getBarrierMonsters().back().get());
    ASSERT_NE(flower, nullptr);
    eng::RefPtr<Flower> keep(flower);
    // One frame past the 120 of the flight, when the dart must already be the newest monster in
    // the list.
    scenario().step(121);
    EXPECT_TRUE(
        eng::SpriteFrameCache::getInstance()->findSpriteFrame("flower3.png") == flower->getSpriteFrame() ||
        eng::SpriteFrameCache::getInstance()->findSpriteFrame("flower4.png") == flower->getSpriteFrame());
    eng::RefPtr<MonsterSprite> dart = world().getField().getBarrierMonsters().back();
    ASSERT_EQ(dart->getMonsterType(), MONSTER_TOOTH);
    // The dart lands exactly on the spot after 60 frames and is removed one frame later, so both
    // moments are checked.
    scenario().step(60);
    EXPECT_EQ(dart->getPosition(), MainLayer::leftDown);
    scenario().step(1);
    EXPECT_FALSE(onLayer(dart.get()));
    EXPECT_FALSE(inBarrier(dart.get()));
}

TEST_F(SpawnTest, AFirePillarJoinsTheMonstersOnlyWhenItStartsToBurn) {
    const eng::RefPtr<DragonBoss> dragon(DragonBoss::create());
    dragon->setPosition({480, 400});
    const std::vector<eng::Node*> before = children();
    spawner().firePillarAttack(*dragon);
    // The pillar is looked up among the layer's children because it is not in the monster list
    // yet.
    auto* pillar = dynamic_cast<FirePillarMonster*>(newChild(before));
    ASSERT_NE(pillar, nullptr);
    eng::RefPtr<FirePillarMonster> keep(pillar);
    EXPECT_EQ(pillar->getPosition(), (eng::Vec2{480, 400}));
    // Frames 14 and 16 bracket the moment it is listed; the position is taken only after that, as
    // the scrolling of 6 units a frame is measured from there.
    scenario().step(14);
    EXPECT_FALSE(inBarrier(pillar)) << "it does not collide while it drops";
    scenario().step(2);
    EXPECT_TRUE(inBarrier(pillar));
    const float burningX = pillar->getPositionX();
    EXPECT_LE(burningX, MainLayer::rightDown.x);
    scenario().step(10);
    EXPECT_FLOAT_EQ(pillar->getPositionX(), burningX - 60) << "it scrolls with the field";
}

} // namespace
