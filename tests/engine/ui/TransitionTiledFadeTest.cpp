/*
 * Runs the tiled fade between two scenes frame by frame and checks what is on screen, who gets
 * input and what stays in memory. While it runs, the fade is itself the director's running scene:
 * it draws the old scene with black tiles on top and holds input off. When it is done, the new
 * scene takes its place and the old one is released.
 */
#include "engine/ui/TransitionTiledFade.h"

#include "engine/core/Ref.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/widgets/Button.h"
#include "tests/engine/input/InputTestSupport.h"
#include "tests/engine/render/RecordingRenderer.h"

namespace eng::test {
namespace {

constexpr float SECONDS = 0.8f;
constexpr int FADE_FRAMES = 48; // 0.8 s at 60 frames per second

class TransitionTiledFadeTest : public InputTest {
protected:
    // The old scene: a button over the whole screen that counts its presses.
    Scene* runOldScene() {
        writePng("full.png", solidImage(960, 540, {255, 255, 255, 255}));
        Scene* scene = runScene();
        ui::Button* button = ui::Button::create("full.png");
        button->setPosition(480, 270);
        // The comparison adds 1 for Ended and 0 for other events, so one tap counts once.
        button->addTouchEventListener(
            [this](ui::Widget*, ui::TouchEventType type) { presses += type == ui::TouchEventType::Ended; });
        scene->addChild(button);
        runFrames(1);
        return scene;
    }

    int presses = 0;
};

TEST_F(TransitionTiledFadeTest, EndsWithTheNewSceneRunningAndNothingLeftOfTheOld) {
    // Taken before the old scene exists, so that anything left of it, its button or the fade shows
    // up in the final count.
    const std::int64_t baseline = Ref::liveObjectCount();
    runOldScene();
    Scene* next = Scene::create();
    // Keeps the new scene alive to the end, so that next can be compared and counted safely after
    // the switch.
    RefPtr<Scene> nextHeld(next);
    director().replaceScene(TransitionTiledFade::create(SECONDS, next));
    runFrames(FADE_FRAMES);
    // After the nominal 48 frames the fade is still the running scene; the switch has to come
    // within the next three.
    EXPECT_NE(director().getRunningScene(), next);
    runFrames(3);
    EXPECT_EQ(director().getRunningScene(), next);
    EXPECT_TRUE(next->isRunning());
    // What is left once the cached picture goes: the new scene alone.
    TextureCache::purge();
    EXPECT_EQ(Ref::liveObjectCount(), baseline + 1);
}

TEST_F(TransitionTiledFadeTest, HoldsInputOffWhileItRuns) {
    runOldScene();
    // Shows that the button does react before the fade, so the unchanged count at the end means
    // something.
    tap({480, 270});
    ASSERT_EQ(presses, 1);
    director().replaceScene(TransitionTiledFade::create(SECONDS, Scene::create()));
    runFrames(1);
    EXPECT_TRUE(input().isInputHeld());
    runFrames(FADE_FRAMES + 3);
    EXPECT_FALSE(input().isInputHeld());
    EXPECT_EQ(presses, 1);
}

TEST_F(TransitionTiledFadeTest, TilesDarkenFromTheTopRightToTheBottomLeft) {
    constexpr int COLUMNS = 16;
    constexpr int ROWS = 9;
    // Column 0, row 0 is the bottom left tile, so (15, 8) is the top right one.
    const float topRight = TransitionTiledFade::tileDarkness(COLUMNS - 1, ROWS - 1, COLUMNS, ROWS, 0.5f);
    const float middle = TransitionTiledFade::tileDarkness(8, 4, COLUMNS, ROWS, 0.5f);
    const float bottomLeft = TransitionTiledFade::tileDarkness(0, 0, COLUMNS, ROWS, 0.5f);
    EXPECT_GT(topRight, middle);
    EXPECT_GT(middle, bottomLeft);
    EXPECT_EQ(TransitionTiledFade::tileDarkness(0, 0, COLUMNS, ROWS, 0.0f), 0.0f);
    // The bottom left tile is the last to darken, so full darkness there at 1.0 means no tile is
    // left half clear. Both end values are compared exactly.
    EXPECT_EQ(TransitionTiledFade::tileDarkness(0, 0, COLUMNS, ROWS, 1.0f), 1.0f);
}

TEST_F(TransitionTiledFadeTest, DrawsTheOldSceneUnderTheTiles) {
    runOldScene();
    director().replaceScene(TransitionTiledFade::create(SECONDS, Scene::create()));
    runFrames(FADE_FRAMES / 2);
    RecordingRenderer renderer;
    // Half of 48 frames is 0.4 s into the fade. Quads are recorded in drawing order, so the old
    // scene has to come before the first tile.
    director().getRunningScene()->visit(renderer, AffineTransform::identity());
    ASSERT_GT(renderer.quads.size(), 1u);
    EXPECT_EQ(renderer.quads[0].size, Size(960, 540)); // the old scene's button
    EXPECT_EQ(renderer.quads[1].color, Color3B::black());
}

} // namespace
} // namespace eng::test
