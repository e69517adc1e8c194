#include "engine/backends/SdlRenderer.h"
#include "engine/render/TextureCache.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RunTest.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Sizes = testsupport::RunAssetSizes;
constexpr float W = MainLayer::DESIGN_WIDTH;

class ScrollerTest : public testsupport::RunTest {
protected:
    // The runs are long enough for the field to reach her; what they test is not the fights.
    ScrollerTest() { keepHeroUnhurt(); }

    MainLayer& world() { return *scenario().world(); }
    Scroller& scroller() { return world().getScroller(); }
    eng::Sprite* ground1() { return scroller().getGroundTiles()[0]; }
    eng::Sprite* ground2() { return scroller().getGroundTiles()[1]; }
    eng::Sprite* background() { return scroller().getFarBackgrounds()[0]; }
    eng::Sprite* middleBackground() { return scroller().getFarBackgrounds()[1]; }
    eng::Sprite* background1() { return scroller().getFarBackgrounds()[2]; }
    bool isSceneChanging() {
        const _SceneryPhase phase = scroller().getSceneryPhase();
        return phase != SCENERY_FIRST && phase != SCENERY_SECOND;
    }
    std::string progress() { return scenario().session()->getControlLayer()->getProcessNum()->getString(); }

    // Frames of the scroller alone, from the run's frame on, as the run world steps it (the far background,
    // the ground, the ground-bound monsters); `bossPresent` holds the far background where it is.
    void scroll(int frames, bool bossPresent) {
        for (int frame = 0; frame < frames; ++frame) {
            scroller().moveBackGround(++_scrolledFrame, bossPresent);
            scroller().moveSprite();
        }
    }

    // Steps until `done` holds, at most `limit` frames; returns the frames taken.
    template <class Done> int stepUntil(Done done, int limit = 5000) {
        for (int frames = 1; frames <= limit; ++frames) {
            scenario().step();
            if (done()) {
                return frames;
            }
        }
        ADD_FAILURE() << "still waiting after " << limit << " frames";
        return limit;
    }

    MonsterSprite* addMonster(_MonsterType type, float x) {
        MonsterSprite* monster = MonsterSprite::createWithFileName("smallstone.png");
        monster->setMonsterType(type);
        monster->setPosition(x, MainLayer::rightDown.y);
        world().getField().addBarrierMonster(monster);
        return monster;
    }

private:
    unsigned _scrolledFrame = 0;
};

TEST_F(ScrollerTest, ReferencePointsStandOnTheDesignsGroundLine) {
    EXPECT_EQ(MainLayer::leftDown, eng::Vec2(192, 150));
    EXPECT_EQ(MainLayer::rightDown, eng::Vec2(768, 150));
    EXPECT_EQ(MainLayer::leftUp, eng::Vec2(192, 390));
    EXPECT_EQ(MainLayer::rightUp, eng::Vec2(768, 390));
    EXPECT_EQ(MainLayer::heroPosition, eng::Vec2(192, 165));
    start();
    EXPECT_EQ(scenario().world()->getHero()->getPosition(), MainLayer::heroPosition);
    EXPECT_EQ(scroller().getScrollSpeed(), 6.0f);
    EXPECT_EQ(world().getBosses().getFps(), 60);
    EXPECT_EQ(scroller().getBgScrollPeriod(), 5u);
}

// The ground picture only shows the ground: one of another height draws so, is named in the log, and the run
// goes on standing on the ground line.
TEST_F(ScrollerTest, AGroundPictureOfAnotherHeightIsNamedAndChangesNoPlace) {
    testsupport::writePictures(assetsFolder()->path(),
                               {{"dimian1.png", Sizes::GROUND_WIDTH, 60, Sizes::GROUND_COLOUR}});
    testsupport::LogCapture log;
    start();
    const std::vector<std::string> problems = log.problems();
    EXPECT_NE(std::find(problems.begin(), problems.end(),
                        "MainLayer: the ground picture dimian1.png is 60 high; the ground line is at 150"),
              problems.end());
    EXPECT_EQ(scenario().world()->getHero()->getPosition(), MainLayer::heroPosition);
    testsupport::writePictures(assetsFolder()->path(), {{"dimian1.png", Sizes::GROUND_WIDTH,
                                                         Sizes::GROUND_HEIGHT, Sizes::GROUND_COLOUR}});
}

// A boss holds the far background where it is in these, so the scenery does not change (and the ground
// wraps) however long a case runs.
TEST_F(ScrollerTest, GroundScrolls360UnitsASecondAndWrapsByAFixedStride) {
    start();
    eng::Sprite* tile1 = ground1();
    eng::Sprite* tile2 = ground2();
    int wraps = 0;
    for (int frame = 1; frame <= 400; ++frame) {
        SCOPED_TRACE(frame);
        const float before = std::min(tile1->getPositionX(), tile2->getPositionX());
        scroll(1, true);
        const float lead = std::min(tile1->getPositionX(), tile2->getPositionX());
        const float follower = std::max(tile1->getPositionX(), tile2->getPositionX());
        // The lead tile moves 6 a frame; a stride past the edge it moves on to a stride past the other.
        const bool wrapped = lead != before - 6;
        if (wrapped) {
            EXPECT_EQ(lead, before - 6 + 790);
        }
        wraps += wrapped;
        if (lead < 0) {
            EXPECT_EQ(follower, lead + 790);
        }
        EXPECT_GT(lead, -790);
    }
    EXPECT_GE(wraps, 2);
}

// Whatever frame a ride begins or ends in, the ground goes on under her: the scrolling tiles span the screen
// in every frame after it. The speed changes with either tile at each whole-unit place around the left
// edge and its partner a stride ahead or behind, which is every phase of a tile's crossing and of its
// wrap; ground pictures as wide as the baked ones.
TEST_F(ScrollerTest, NoChangeOfSpeedLosesAGroundTile) {
    constexpr int WIDE_GROUND = 1280;
    const auto groundOfWidth = [](int width) {
        testsupport::writePictures(assetsFolder()->path(),
                                   {{"dimian1.png", width, Sizes::GROUND_HEIGHT, Sizes::GROUND_COLOUR}});
    };
    groundOfWidth(WIDE_GROUND);
    start();
    groundOfWidth(Sizes::GROUND_WIDTH); // the next cases' ground; this run has loaded its own
    eng::Sprite* tile1 = ground1();
    eng::Sprite* tile2 = ground2();
    const auto spansScreen = [&] {
        const float lead = std::min(tile1->getPositionX(), tile2->getPositionX());
        const float follower = std::max(tile1->getPositionX(), tile2->getPositionX());
        return lead <= 0 && follower <= lead + WIDE_GROUND && follower + WIDE_GROUND >= W;
    };
    struct Change {
        const char* name;
        float before;
        float after;
    };
    const Change changes[] = {{"a ride ends", 10, 6}, {"a ride begins", 6, 10}};
    struct Layout {
        const char* name;
        float tile1; // from the place at the edge
        float tile2;
    };
    const Layout layouts[] = {{"first at the edge, second a stride ahead", 0, 790},
                              {"first at the edge, second a stride behind", 0, -790},
                              {"second at the edge, first a stride ahead", 790, 0},
                              {"second at the edge, first a stride behind", -790, 0}};
    for (const Change& change : changes) {
        for (const Layout& layout : layouts) {
            for (int place = -12; place <= 12; ++place) {
                SCOPED_TRACE(std::string(change.name) + ", " + layout.name + ", at " + std::to_string(place));
                tile1->setPositionX(place + layout.tile1);
                tile2->setPositionX(place + layout.tile2);
                scroller().setScrollSpeed(change.before);
                scroll(1, true);
                scroller().setScrollSpeed(change.after);
                for (int frame = 1; frame <= 300; ++frame) {
                    scroll(1, true);
                    ASSERT_TRUE(spansScreen()) << "frame " << frame << " after the change: tiles at "
                                               << tile1->getPositionX() << " and " << tile2->getPositionX();
                }
            }
        }
    }
}

TEST_F(ScrollerTest, FarBackgroundMovesOneUnitEveryFifthFrame) {
    start();
    eng::Sprite* background = this->background();
    for (int frame = 1; frame <= 100; ++frame) {
        const float before = background->getPositionX();
        scenario().step();
        const bool moves = world().getFrameCount() % 5 == 0;
        ASSERT_EQ(background->getPositionX(), moves ? before - 1 : before) << "frame " << frame;
    }
    EXPECT_EQ(background->getPositionX(), -20); // 12 units a second
    // The share of the picture scrolled past: 20 of its 40 scrollable units.
    EXPECT_EQ(progress(), "50");
}

TEST_F(ScrollerTest, ABossStopsTheFarBackgroundButNotTheGround) {
    start();
    scroll(10, false);
    const float background = this->background()->getPositionX();
    const std::string shown = progress();
    const float ground = ground1()->getPositionX();
    scroll(20, true);
    EXPECT_EQ(this->background()->getPositionX(), background);
    EXPECT_EQ(progress(), shown);
    EXPECT_EQ(ground1()->getPositionX(), ground - 20 * 6);
    scroll(5, false);
    EXPECT_EQ(this->background()->getPositionX(), background - 1)
        << "and it crawls on once the boss has gone";
}

TEST_F(ScrollerTest, SceneryChangesOnceWithItsGroundSwitchAndProgress) {
    start();
    MainLayer& w = world();
    eng::Texture* secondGround = eng::TextureCache::getInstance()->addImage("dimian2.png");
    eng::Texture* firstGround = eng::TextureCache::getInstance()->addImage("dimian1.png");

    // The first far background crawls until its right edge reaches the screen's.
    stepUntil([&] { return isSceneChanging(); });
    EXPECT_EQ(w.getGameScene(), GAME_SCENE_SECOND);
    EXPECT_EQ(background()->getPositionX() + Sizes::BACKGROUND_WIDTH, W - 1);
    ASSERT_NE(middleBackground(), nullptr);
    ASSERT_NE(background1(), nullptr);
    EXPECT_EQ(middleBackground()->getPositionX(), W - 150);
    EXPECT_EQ(progress(), "0");

    // Everything slides at ground speed and the ground no longer wraps; the progress reads 0.
    int framesUntilSwitch = 0;
    while (background()) {
        const float p1 = ground1()->getPositionX();
        const float second = background1()->getPositionX();
        scenario().step();
        ++framesUntilSwitch;
        EXPECT_EQ(progress(), "0");
        EXPECT_EQ(background1()->getPositionX(), second - 6);
        if (background()) {
            ASSERT_EQ(ground1()->getPositionX(), p1 - 6);
            ASSERT_EQ(ground1()->getTexture(), firstGround);
        }
    }
    // The frame the old background leaves, the ground switches and comes in from the right edge.
    EXPECT_GT(framesUntilSwitch, 100);
    EXPECT_EQ(ground1()->getTexture(), secondGround);
    EXPECT_EQ(ground2()->getTexture(), secondGround);
    EXPECT_EQ(ground1()->getPositionX(), W - 30);
    EXPECT_EQ(ground2()->getPositionX(), W - 30 + Sizes::GROUND_WIDTH);

    // The change is over when the join picture has gone; the second background then crawls on.
    stepUntil([&] { return !isSceneChanging(); });
    EXPECT_EQ(middleBackground(), nullptr);
    const float slidPast = -background1()->getPositionX();
    EXPECT_GT(slidPast, 0);
    scenario().step(5);
    EXPECT_EQ(progress(),
              std::to_string(static_cast<int>((slidPast + 1) / (Sizes::BACKGROUND1_WIDTH - W) * 100)));

    // It stops for good once its right edge has passed the screen's; no second change comes.
    stepUntil([&] { return background1()->getPositionX() + Sizes::BACKGROUND1_WIDTH < W; });
    EXPECT_EQ(progress(), "100");
    scenario().step(600);
    EXPECT_EQ(background1()->getPositionX() + Sizes::BACKGROUND1_WIDTH, W - 1);
    EXPECT_FALSE(isSceneChanging());
    EXPECT_EQ(middleBackground(), nullptr);
    EXPECT_EQ(w.getGameScene(), GAME_SCENE_SECOND);
    EXPECT_EQ(scenario().session()->getSceneType(), GAME_SCENE_FIRST);
}

// Between two frames the scenery is in one of four phases, in this order and each once; the two that
// last part of a frame (the change's first, the ground's switch) are never seen from outside. The spawner
// is kept off the field from the change's start until the join picture has gone.
TEST_F(ScrollerTest, TheSceneryPassesItsPhasesInOrderAndKeepsTheFieldEmptyWhileItChanges) {
    start();
    std::vector<_SceneryPhase> phases{scroller().getSceneryPhase()};
    for (int frame = 0; frame < 3000; ++frame) {
        scenario().step();
        const _SceneryPhase phase = scroller().getSceneryPhase();
        if (phase != phases.back()) {
            phases.push_back(phase);
        }
        const bool changing = phase == SCENERY_OLD_LEAVING || phase == SCENERY_JOIN_LEAVING;
        ASSERT_EQ(scroller().keepsFieldEmpty(), changing) << "frame " << frame;
    }
    EXPECT_EQ(phases, (std::vector<_SceneryPhase>{SCENERY_FIRST, SCENERY_OLD_LEAVING, SCENERY_JOIN_LEAVING,
                                                  SCENERY_SECOND}));
}

// She never runs over the sky: in screenshots all through the change, every column of the ground strip shows
// a ground picture, the moving tiles or the first ground left underneath where they have not come yet.
TEST_F(ScrollerTest, TheGroundStaysUnderHerThroughTheSceneryChange) {
    start();
    stepUntil([&] { return isSceneChanging(); });
    scenario().session()->getControlLayer()->setVisible(false); // the HUD's buttons are not the scenery
    eng::Director::getInstance()->setRenderer(eng::SdlRenderer::createOffscreen(960, 540));
    constexpr int ROW = 540 - 5; // a row of the ground strip, below her feet
    int frames = 0;
    while (isSceneChanging()) {
        scenario().step();
        if (++frames % 15 != 0) {
            continue;
        }
        SCOPED_TRACE("frame " + std::to_string(frames) + " of the change");
        const auto* renderer = static_cast<eng::SdlRenderer*>(eng::Director::getInstance()->getRenderer());
        const eng::Image shot = renderer->readPixels();
        int skyColumns = 0;
        for (int x = 0; x < shot.width; ++x) {
            skyColumns += shot.pixelAt(x, ROW) != Sizes::GROUND_COLOUR;
        }
        EXPECT_EQ(skyColumns, 0);
    }
    EXPECT_GT(frames, 100);
}

// A join picture that fails to load, or one so narrow that it is gone before the old background, still
// lets the change end once, when both have gone: the ground has switched and wraps again, and no second
// change starts. A missing picture is logged once.
TEST_F(ScrollerTest, AMissingOrNarrowJoinPictureStillEndsTheChangeOnce) {
    struct Case {
        const char* name;
        int joinWidth; // 0: no picture at all
    };
    const Case cases[] = {{"missing", 0}, {"150 wide", 150}, {"100 wide", 100}};
    const std::filesystem::path joinPicture = assetsFolder()->file("middlebackground.png");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(joinPicture);
        if (c.joinWidth > 0) {
            testsupport::writePictures(assetsFolder()->path(), {{"middlebackground.png", c.joinWidth, 540}});
        }
        testsupport::LogCapture log;
        start();
        stepUntil([&] { return isSceneChanging(); });
        ASSERT_NE(background1(), nullptr) << "the second scenery comes all the same";
        stepUntil([&] { return !isSceneChanging(); }, 400);
        EXPECT_EQ(background(), nullptr);
        EXPECT_EQ(ground1()->getTexture(), eng::TextureCache::getInstance()->addImage("dimian2.png"));
        for (int frame = 0; frame < 600; ++frame) {
            scenario().step();
            ASSERT_FALSE(isSceneChanging()) << "a second change at frame " << frame;
        }
        EXPECT_GT(std::max(ground1()->getPositionX(), ground2()->getPositionX()), 0)
            << "the ground wraps again";
        std::vector<std::string> aboutTheJoin;
        for (const std::string& line : log.problems()) {
            if (line.find("middlebackground.png") != std::string::npos) {
                aboutTheJoin.push_back(line);
            }
        }
        EXPECT_EQ(aboutTheJoin.size(), c.joinWidth == 0 ? 1u : 0u);
    }
    testsupport::writePictures(
        assetsFolder()->path(),
        {{"middlebackground.png", Sizes::MIDDLE_BACKGROUND_WIDTH, 540, Sizes::MIDDLE_BACKGROUND_COLOUR}});
}

TEST_F(ScrollerTest, TheFirstBackgroundSetStaysUnmovedUnderneath) {
    start();
    scenario().step(120);
    eng::Texture* firstGround = eng::TextureCache::getInstance()->addImage("dimian1.png");
    std::vector<float> unmoved;
    for (const eng::RefPtr<eng::Node>& child : world().getChildren()) {
        auto* sprite = dynamic_cast<eng::Sprite*>(child.get());
        if (sprite && sprite->getTexture() == firstGround && sprite != ground1() && sprite != ground2()) {
            unmoved.push_back(sprite->getPositionX());
        }
    }
    EXPECT_EQ(unmoved, (std::vector<float>{0, static_cast<float>(Sizes::GROUND_WIDTH)}));
}

TEST_F(ScrollerTest, GroundBoundMonstersMoveWithTheGroundAndLeaveOffScreen) {
    start();
    struct Case {
        const char* name;
        _MonsterType type;
        float perFrame;
    };
    const Case cases[] = {
        {"stone", MONSTER_STONE, 6},
        {"hole", MONSTER_HOLE, 6},
        {"light ball", MONSTER_LIGHT_BALL, 6},
        {"deer", MONSTER_DEER, 7.5f},
        {"dark deer", MONSTER_DEER_BLACK, 7.5f},
        {"beetle", MONSTER_BEETLE, 0},
        {"dart", MONSTER_TOOTH, 0},
        {"flower", MONSTER_FLOWER, 0},
        {"fire ball", MONSTER_FIREBALL, 0},
    };
    std::vector<eng::RefPtr<MonsterSprite>> monsters;
    for (const Case& c : cases) {
        monsters.push_back(addMonster(c.type, 600));
    }
    scenario().step(10);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(monsters[i]->getPositionX(), 600 - 10 * cases[i].perFrame);
    }

    // A monster leaves, layer and list, in the frame its x reaches minus half its width (25).
    MonsterSprite* stone = monsters[0].get();
    stepUntil([&] { return stone->getPositionX() <= -25; });
    EXPECT_EQ(stone->getParent(), nullptr);
    const auto& live = world().getField().getBarrierMonsters();
    EXPECT_EQ(std::find(live.begin(), live.end(), monsters[0]), live.end());
    EXPECT_EQ(live.size(), 4u); // the hole and the light ball went with it, the deer before; the fliers stay
}

} // namespace
