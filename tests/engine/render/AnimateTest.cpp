/*
 * Steps an animation by hand through the action manager and compares the left edge of the sprite's
 * texture rectangle, sampled at each step, with the expected run of pictures. The three frames
 * start at x 0, 2 and 4, so that edge tells which one is shown.
 */
#include "engine/actions/Animate.h"

#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace eng::test {
namespace {

class AnimateTest : public RenderTest {};

TEST_F(AnimateTest, ShowsEachFrameInTurnForEveryLoopAndStaysOnTheLast) {
    RefPtr<Texture> texture = Texture::create(solidImage(8, 2, {255, 255, 255, 255}));
    std::vector<SpriteFrame*> frames;
    for (float x : {0.0f, 2.0f, 4.0f}) {
        frames.push_back(SpriteFrame::create(texture.get(), {x, 0, 2, 2}));
    }
    // Five frames of 1/60 s each per picture, twice through.
    Animation* animation = Animation::createWithSpriteFrames(frames, 1.0f / 12, 2);
    // Starts on the last picture, so the first sample, taken before any step, shows that running
    // the action sets the first frame at once.
    RefPtr<Sprite> sprite = Sprite::createWithSpriteFrame(frames[2]);
    sprite->resume();
    sprite->runAction(Animate::create(animation));

    std::vector<float> shownX{sprite->getTextureRect().getMinX()};
    for (int frame = 0; frame < 40; ++frame) {
        Director::getInstance()->getActionManager()->step(1.0f / 60);
        shownX.push_back(sprite->getTextureRect().getMinX());
    }
    // Six slices of five samples give 30 values; the other 11 of the 41 stay at 4.
    std::vector<float> expected;
    for (int slice = 0; slice < 6; ++slice) {
        expected.insert(expected.end(), 5, 2.0f * (slice % 3));
    }
    expected.resize(shownX.size(), 4.0f);
    EXPECT_EQ(shownX, expected);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

} // namespace
} // namespace eng::test
