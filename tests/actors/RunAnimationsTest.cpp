// The run's store of animations: one Animation a kind while a store is installed, shared by every actor
// of the kind, and built afresh when the frames change under it.

#include "actors/RunAnimations.h"

#include "actors/Beetle.h"
#include "actors/FrameAnimation.h"
#include "tests/actors/MonsterTestFixture.h"

namespace {

using RunAnimationsTest = MonsterTest;

TEST_F(RunAnimationsTest, ActorsOfAKindShareTheStoresAnimationAndOnlyWhileItIsInstalled) {
    EXPECT_NE(Beetle::create()->getRunAnimation(), Beetle::create()->getRunAnimation())
        << "without a store each actor builds its own";
    {
        RunAnimations run;
        run.install();
        eng::Animation* first = Beetle::create()->getRunAnimation();
        EXPECT_EQ(Beetle::create()->getRunAnimation(), first);
        EXPECT_EQ(first->getFrames().size(), 4u);
        // The dragon's death loop lists its frames: the same list is the same animation, another is not.
        EXPECT_EQ(frameanimation::build("dragonDie%d.png", {1, 2, 3, 2}, 1.0f / 12),
                  frameanimation::build("dragonDie%d.png", {1, 2, 3, 2}, 1.0f / 12));
        EXPECT_NE(frameanimation::build("dragonDie%d.png", {1, 2, 3, 2}, 1.0f / 12),
                  frameanimation::build("dragonDie%d.png", {1, 2, 3}, 1.0f / 12));
    }
    EXPECT_EQ(RunAnimations::installed(), nullptr);
}

TEST_F(RunAnimationsTest, ASheetLoadedAfterTheStoreFilledGivesFreshAnimationsOfItsFrames) {
    RunAnimations run;
    run.install();
    eng::SpriteFrameCache::getInstance()->removeSpriteFrameByName("plan0004.png");
    eng::Animation* withoutTheLast = Beetle::create()->getRunAnimation();
    EXPECT_EQ(withoutTheLast->getFrames().size(), 3u);
    testsupport::addMonsterFrames();
    eng::Animation* again = Beetle::create()->getRunAnimation();
    EXPECT_EQ(again->getFrames().size(), 4u);
    EXPECT_TRUE(again->getFrames().back() ==
                eng::SpriteFrameCache::getInstance()->findSpriteFrame("plan0004.png"));
}

} // namespace
