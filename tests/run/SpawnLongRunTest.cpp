#include "tests/run/SpawnTestFixture.h"

namespace {

// Ten minutes of a run with the spawner rolling the random generator's dice once a second on the shared
// scenario's seed, a quarter in each stage, the boss stages with a show on for half their time (the dragon
// attacking): nothing stays listed once it has left the screen, and the number of live objects does not
// grow.
TEST_F(SpawnTest, TenMinutesLeaveNoMonsterBehindAndNoObjectsPilingUp) {
    world().getDraws().setSource(nullptr);
    const eng::RefPtr<DragonBoss> dragon(DragonBoss::create());
    dragon->setPosition({480, 420});

    constexpr int FRAMES = 36000;
    const _GameStage stages[] = {STAGE_CABRITE, STAGE_DRAGON, STAGE_PRINCESS, STAGE_END};
    const std::int64_t baseline = eng::Ref::liveObjectCount();
    std::int64_t most = baseline;
    std::size_t mostMonsters = 0;
    for (int frame = 0; frame < FRAMES; ++frame) {
        const bool show = (frame / 600) % 2 == 1;
        scenario().step();
        if ((frame + 1) % 60 == 0) {
            spawner().addMonster({.stage = stages[frame / (FRAMES / 4)],
                                  .isBossShow = show,
                                  .isBossAttacking = show,
                                  .dragon = dragon.get(),
                                  .scene = world().getGameScene(),
                                  .isFieldKeptEmpty = world().getScroller().keepsFieldEmpty()});
        }
        for (const eng::RefPtr<MonsterSprite>& monster : world().getField().getBarrierMonsters()) {
            ASSERT_GT(monster->getPositionX(), -monster->getContentSize().width)
                << describe(monster.get()) << " left the screen at frame " << frame;
            ASSERT_EQ(monster->getParent(), &world()) << describe(monster.get());
        }
        for (const eng::RefPtr<eng::Sprite>& shell : world().getField().getShells()) {
            ASSERT_GT(shell->getPositionX(), -shell->getContentSize().width) << "shell, frame " << frame;
        }
        mostMonsters = std::max(mostMonsters, world().getField().getBarrierMonsters().size());
        most = std::max(most, eng::Ref::liveObjectCount());
    }
    EXPECT_GT(mostMonsters, 3u) << "the spawner filled the field";
    EXPECT_LT(mostMonsters, 30u);
    EXPECT_LT(most - baseline, 1000) << "live objects grew from " << baseline << " to " << most;
}

} // namespace
