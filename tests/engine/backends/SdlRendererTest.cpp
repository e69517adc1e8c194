#include "engine/backends/SdlRenderer.h"

#include "engine/backends/SdlImageLoader.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace eng::test {
namespace {

constexpr Color4B RED{255, 0, 0, 255};
constexpr Color4B BLUE{0, 0, 255, 255};
constexpr Color4B WHITE{255, 255, 255, 255};
constexpr Color4B BLACK{0, 0, 0, 255};
constexpr int WIDTH = 64;
constexpr int HEIGHT = 32;

// A 4 x 2 picture, red on the left half and blue on the right, so mirroring and turning show.
Image redBlue() {
    return makeImage(4, 2, [](int x, int) { return x < 2 ? RED : BLUE; });
}

// Draws one frame of a small scene through the director into the offscreen software renderer. Every
// sprite is anchored at its bottom left at design (x, 0); the design size is the output size, so design
// rows 0 and 1 are output rows 31 and 30.
class SdlRendererTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        Director* director = Director::getInstance();
        director->setDesignResolutionSize(WIDTH, HEIGHT);
        director->setFrameSize({WIDTH, HEIGHT});
        std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createOffscreen(WIDTH, HEIGHT);
        ASSERT_NE(renderer, nullptr);
        director->setRenderer(std::move(renderer));
        scene = Scene::create();
        director->runWithScene(scene.get());
    }

    Sprite* place(Sprite* sprite, float x) {
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(x, 0);
        scene->addChild(sprite);
        return sprite;
    }

    Image drawFrame() {
        Director::getInstance()->drawFrame();
        return static_cast<SdlRenderer*>(Director::getInstance()->getRenderer())->readPixels();
    }

    RefPtr<Scene> scene;
};

TEST_F(SdlRendererTest, DrawsWhatTheSceneHolds) {
    RefPtr<Texture> picture = Texture::create(redBlue());
    RefPtr<Texture> white = Texture::create(solidImage(4, 4, WHITE));
    // The same picture turned clockwise into a sheet: its left (red) column became the top row.
    RefPtr<Texture> turnedSheet =
        Texture::create(makeImage(2, 4, [](int, int y) { return y < 2 ? RED : BLUE; }));

    place(Sprite::createWithTexture(picture.get()), 0);
    place(Sprite::createWithTexture(picture.get()), 8)->setFlippedX(true);
    place(Sprite::createWithSpriteFrame(
              SpriteFrame::create(turnedSheet.get(), {0, 0, 4, 2}, true, {0, 0}, {4, 2})),
          16);
    place(Sprite::createWithTexture(white.get()), 24)->setColor({255, 255, 0});
    place(Sprite::createWithTexture(picture.get()), 32)->setTextureRect({0, 0, 2, 2});
    place(Sprite::createWithTexture(white.get()), 40)->setTextureRect({0, 0, 0, 4});
    place(Sprite::createWithTexture(white.get()), 44)->setOpacity(128);
    // A turned sprite inside a stretched parent is sheared: it goes through triangles.
    Node* stretched = Node::create();
    stretched->setScale(2, 1);
    stretched->setPosition(56, 16);
    scene->addChild(stretched);
    Sprite* sheared = Sprite::createWithTexture(white.get());
    sheared->setRotation(45);
    stretched->addChild(sheared);

    const Image frame = drawFrame();
    struct Case {
        const char* name;
        int x;
        int y;
        Color4B expected;
    };
    const Case cases[] = {
        {"plain, left", 0, 31, RED},
        {"plain, right", 3, 30, BLUE},
        {"mirrored, left", 8, 31, BLUE},
        {"mirrored, right", 11, 31, RED},
        {"rotated frame, left", 16, 30, RED},
        {"rotated frame, right", 19, 31, BLUE},
        {"tinted", 25, 29, {255, 255, 0, 255}},
        {"partial rect shows its part", 33, 31, RED},
        {"partial rect stops at its width", 34, 31, BLACK},
        {"zero-width rect draws nothing", 40, 31, BLACK},
        {"sheared, centre", 56, 16, WHITE},
        {"background", 60, 0, BLACK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(frame.pixelAt(c.x, c.y), c.expected);
    }
    const Color4B half = frame.pixelAt(45, 31);
    EXPECT_NEAR(half.r, 128, 1);
    EXPECT_EQ(half.r, half.g);
}

TEST_F(SdlRendererTest, ScreenshotHoldsExactlyTheDrawnPixels) {
    place(Sprite::createWithTexture(Texture::create(redBlue())), 5)->setScale(3);
    const Image drawn = drawFrame();
    const std::string path = (assetsFolder() / "shot.png").string();
    ASSERT_TRUE(static_cast<SdlRenderer*>(Director::getInstance()->getRenderer())->saveScreenshot(path));
    std::optional<std::string> bytes = FileUtils::readAsset("shot.png");
    ASSERT_TRUE(bytes);
    std::optional<Image> saved = SdlImageLoader().decode(*bytes);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->width, WIDTH);
    EXPECT_EQ(saved->rgba, drawn.rgba);
    EXPECT_EQ(drawn.pixelAt(5 + 11, 31 - 5), BLUE);
}

} // namespace
} // namespace eng::test
