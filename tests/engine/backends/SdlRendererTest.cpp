#include "engine/backends/SdlRenderer.h"

#include "engine/backends/SdlImageLoader.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/BakedLayout.h"
#include "tests/support/RgbaLz4Files.h"

#include <functional>
#include <span>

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

// One pixel of a drawn frame: x from the left, y from the top.
struct PixelCase {
    const char* name;
    int x;
    int y;
    Color4B expected;
};

void expectPixels(const Image& frame, std::span<const PixelCase> cases) {
    for (const PixelCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(frame.pixelAt(c.x, c.y), c.expected);
    }
}

// Draws one frame of a small scene through the director into the offscreen software renderer. Every
// sprite is anchored at its bottom left at design (x, 0); the design size is the output size, so design
// rows 0 and 1 are output rows 31 and 30.
class SdlRendererTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        Director::getInstance()->setDesignResolutionSize(WIDTH, HEIGHT);
        drawOn(WIDTH, HEIGHT);
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene.get());
    }

    // From now on the frame is shown on an offscreen surface of that many pixels.
    void drawOn(int width, int height) {
        Director* director = Director::getInstance();
        director->setFrameSize({static_cast<float>(width), static_cast<float>(height)});
        std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createOffscreen(width, height);
        ASSERT_NE(renderer, nullptr);
        director->setRenderer(std::move(renderer));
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
    const PixelCase cases[] = {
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
    expectPixels(frame, cases);
    const Color4B half = frame.pixelAt(45, 31);
    EXPECT_NEAR(half.r, 128, 1);
    EXPECT_EQ(half.r, half.g);
}

// A node that shows only what of its children lies in its box, as a page view does.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Vec2 at, Size size) {
        ClippingNode* node = createAndInit<ClippingNode>();
        node->setPosition(at);
        node->setContentSize(size);
        return node;
    }
    bool clipsChildren() const override { return true; }

protected:
    ~ClippingNode() override = default;
};

TEST_F(SdlRendererTest, AClippingNodeShowsOnlyWhatLiesInItsBoxAndClipsWithinClips) {
    RefPtr<Texture> white = Texture::create(solidImage(WIDTH, HEIGHT, WHITE));
    RefPtr<Texture> red = Texture::create(solidImage(WIDTH, HEIGHT, RED));
    ClippingNode* outer = ClippingNode::create({8, 0}, {16, 32});
    scene->addChild(outer);
    Sprite* whole = Sprite::createWithTexture(white.get());
    whole->setAnchorPoint({0, 0});
    whole->setPosition(-8, 0);
    outer->addChild(whole);
    // Reaching past the outer box: only the bottom half of the outer box's right part shows it.
    ClippingNode* inner = ClippingNode::create({12, 0}, {100, 16});
    outer->addChild(inner);
    Sprite* covering = Sprite::createWithTexture(red.get());
    covering->setAnchorPoint({0, 0});
    covering->setPosition(-20, 0);
    inner->addChild(covering);
    ClippingNode* empty = ClippingNode::create({40, 0}, {0, 32});
    scene->addChild(empty);
    empty->addChild(Sprite::createWithTexture(white.get()));
    // Drawn after the clipping nodes, and not inside them: whole.
    place(Sprite::createWithTexture(white.get()), 60)->setTextureRect({0, 0, 4, 4});

    const PixelCase cases[] = {
        {"left of the box", 7, 8, BLACK},
        {"the box's left edge", 8, 8, WHITE},
        {"the box's right edge", 23, 8, WHITE},
        {"right of the box", 24, 8, BLACK},
        {"the inner box, within the outer", 21, 28, RED},
        {"above the inner box", 21, 8, WHITE},
        {"the inner box, past the outer", 30, 28, BLACK},
        {"an empty box shows nothing", 40, 16, BLACK},
        {"a sprite beside them", 61, 30, WHITE},
    };
    expectPixels(drawFrame(), cases);
}

TEST_F(SdlRendererTest, CopiesCrossingTheEdgeShowTheirVisiblePart) {
    RefPtr<Texture> picture = Texture::create(redBlue());
    place(Sprite::createWithTexture(picture.get()), -2);
    place(Sprite::createWithTexture(picture.get()), 62);
    place(Sprite::createWithTexture(picture.get()), 20)->setPositionY(-1);
    place(Sprite::createWithTexture(picture.get()), 30)->setPositionY(31);
    place(Sprite::createWithTexture(picture.get()), 58)->setScale(3);
    place(Sprite::createWithTexture(picture.get()), -100);
    Sprite* turned = place(Sprite::createWithTexture(picture.get()), 40);
    turned->setRotation(90); // turned about its bottom left: it hangs from y = 34 down to 30
    turned->setPositionY(34);

    const Image frame = drawFrame();
    const PixelCase cases[] = {
        {"left edge: the right half shows", 0, 31, BLUE},
        {"left edge: nothing beyond it", 2, 31, BLACK},
        {"right edge: the left half shows", 63, 30, RED},
        {"bottom edge: the top row shows", 21, 31, RED},
        {"bottom edge: at its place", 20, 30, BLACK},
        {"top edge: the bottom row shows", 33, 0, BLUE},
        {"scaled across the right edge", 60, 26, RED},
        {"scaled across the right edge, right of its middle", 63, 31, RED},
        {"turned across the top edge", 40, 0, BLUE},
    };
    expectPixels(frame, cases);
}

// The software renderer draws a frame shown at another size at the design size, and scales it once into
// the picture's place, as large as it fits; on another shape the bars around it stay the clear colour,
// though pictures cross the field's edges into them.
TEST_F(SdlRendererTest, AFrameShownAtAnotherSizeOrShapeIsTheDesignFrameScaledOnceBetweenBars) {
    RefPtr<Texture> picture = Texture::create(redBlue());
    place(Sprite::createWithTexture(picture.get()), 3);
    place(Sprite::createWithTexture(picture.get()), 9)->setFlippedX(true);
    place(Sprite::createWithTexture(picture.get()), 20)->setScale(1.5f);
    place(Sprite::createWithTexture(picture.get()), 30)->setOpacity(100);
    place(Sprite::createWithTexture(picture.get()), 62)->setPositionY(3);
    place(Sprite::createWithTexture(picture.get()), -2)->setPositionY(20);
    Sprite* acrossTheRightEdge = place(Sprite::createWithTexture(picture.get()), 56);
    acrossTheRightEdge->setScale(4);
    acrossTheRightEdge->setPositionY(22);
    Sprite* turned = place(Sprite::createWithTexture(picture.get()), 45);
    turned->setRotation(30);
    turned->setPositionY(10);
    const Image design = drawFrame();

    struct Case {
        const char* name;
        int width;
        int height;
        int pictureX, pictureY, pictureWidth, pictureHeight;
    };
    const Case cases[] = {
        {"twice", 2 * WIDTH, 2 * HEIGHT, 0, 0, 2 * WIDTH, 2 * HEIGHT},
        {"one and a half times", 96, 48, 0, 0, 96, 48},
        {"wider, at one pixel a unit: bars beside", 96, 32, 16, 0, 64, 32},
        {"wider, twice: bars beside", 192, 64, 32, 0, 128, 64},
        {"narrower, twice: bars above and below", 128, 128, 0, 32, 128, 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drawOn(c.width, c.height);
        const Image shown = drawFrame();
        ASSERT_EQ(shown.width, c.width);
        int mismatches = 0;
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                const int px = x - c.pictureX;
                const int py = y - c.pictureY;
                const bool inPicture = px >= 0 && py >= 0 && px < c.pictureWidth && py < c.pictureHeight;
                // Each pixel of the picture comes from the design pixel its centre falls in.
                const Color4B expected = inPicture
                                             ? design.pixelAt((2 * px + 1) * WIDTH / (2 * c.pictureWidth),
                                                              (2 * py + 1) * HEIGHT / (2 * c.pictureHeight))
                                             : BLACK;
                mismatches += shown.pixelAt(x, y) == expected ? 0 : 1;
            }
        }
        EXPECT_EQ(mismatches, 0);
    }
}

// A picture's colours reach the output channel for channel; one see-through pixel makes the whole picture
// blend, and only that pixel shows what lies under it.
TEST_F(SdlRendererTest, APictureKeepsItsColoursAndOnlyItsSeeThroughPixelsLetTheBackgroundThrough) {
    constexpr Color4B GREEN{0, 255, 0, 255};
    constexpr Color4B HALF_BLUE{0, 0, 255, 128};
    RefPtr<Texture> red = Texture::create(solidImage(WIDTH, HEIGHT, RED));
    RefPtr<Texture> picture = Texture::create(makeImage(4, 1, [&](int x, int) {
        const Color4B colours[] = {BLUE, GREEN, HALF_BLUE, {10, 20, 30, 255}};
        return colours[x];
    }));
    place(Sprite::createWithTexture(red.get()), 0);
    place(Sprite::createWithTexture(picture.get()), 0);
    const Image frame = drawFrame();
    const PixelCase cases[] = {
        {"blue", 0, 31, BLUE},
        {"green", 1, 31, GREEN},
        {"every channel in its place", 3, 31, {10, 20, 30, 255}},
        {"beside the picture", 4, 31, RED},
    };
    expectPixels(frame, cases);
    const Color4B blended = frame.pixelAt(2, 31);
    EXPECT_NEAR(blended.r, 127, 1);
    EXPECT_NEAR(blended.b, 128, 1);
}

// The clear is skipped only under a first copy that overwrites the whole drawing: after a frame covered
// in red, a frame whose first picture leaves any pixel uncovered or see-through shows the clear colour
// there, not the red of the frame before.
TEST_F(SdlRendererTest, OnlyAnOpaqueFirstPictureOverTheWholeDrawingSavesTheClear) {
    RefPtr<Texture> red = Texture::create(solidImage(WIDTH, HEIGHT, RED));
    RefPtr<Texture> blue = Texture::create(solidImage(WIDTH, HEIGHT, BLUE));
    RefPtr<Texture> seeThrough = Texture::create(solidImage(WIDTH, HEIGHT, {0, 0, 255, 128}));
    struct Case {
        const char* name;
        std::function<void(Sprite&)> shape; // the blue picture's place, size and look
        bool drawsBlue;                     // the blue picture shows in the middle of the drawing
    };
    const Case cases[] = {
        {"the whole drawing", [](Sprite&) {}, true},
        {"scaled over the whole drawing", [](Sprite& s) { s.setScale(1.5f); }, true},
        {"one pixel short", [](Sprite& s) { s.setPositionX(1); }, true},
        {"translucent", [&](Sprite& s) { s.setTexture(seeThrough.get()); }, true},
        {"faded", [](Sprite& s) { s.setOpacity(254); }, true},
        {"turned",
         [](Sprite& s) {
             s.setAnchorPoint({0.5f, 0.5f});
             s.setPosition(WIDTH / 2, HEIGHT / 2);
             s.setRotation(90);
         },
         true},
        {"a small corner of it",
         [](Sprite& s) {
             s.setTextureRect({0, 0, 4, 4});
         },
         false},
        {"nothing drawn", [](Sprite& s) { s.setVisible(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        place(Sprite::createWithTexture(red.get()), 0);
        drawFrame();
        scene->removeAllChildren();
        Sprite* picture = place(Sprite::createWithTexture(blue.get()), 0);
        c.shape(*picture);
        const Image frame = drawFrame();
        int red = 0;
        for (int y = 0; y < HEIGHT; ++y) {
            for (int x = 0; x < WIDTH; ++x) {
                red += frame.pixelAt(x, y).r > 0 ? 1 : 0;
            }
        }
        EXPECT_EQ(red, 0) << "the frame before shows through";
        EXPECT_EQ(frame.pixelAt(WIDTH / 2, HEIGHT / 2).b > 0, c.drawsBlue);
    }
}

// A picture file decodes ahead while a renderer is attached and is dropped once the renderer holds its
// copy; asked for again, it decodes again.
TEST_F(SdlRendererTest, APictureFileDrawsAndGivesItsPixelsAgainAfterTheUpload) {
    writePng("red-blue.png", redBlue());
    Sprite* sprite = Sprite::create("red-blue.png");
    ASSERT_NE(sprite, nullptr);
    place(sprite, 0);
    const Image frame = drawFrame();
    EXPECT_EQ(frame.pixelAt(0, 31), RED);
    EXPECT_EQ(frame.pixelAt(3, 31), BLUE);
    EXPECT_EQ(sprite->getTexture()->getImage().pixelAt(3, 0), BLUE);
    EXPECT_TRUE(logLines().empty());
}

// A picture file cut short says so as it loads, in one line; it draws nothing then, frame after frame,
// with no more lines.
TEST_F(SdlRendererTest, APictureFileCutShortIsToldOnceAndDrawsNothing) {
    writePng("whole.png", redBlue());
    const std::string whole = testsupport::readBytes(assetsFolder() / "whole.png");
    writeAsset("cut.png", whole.substr(0, whole.size() - 20));
    Sprite* sprite = Sprite::create("cut.png");
    ASSERT_NE(sprite, nullptr);
    place(sprite, 0);
    const Image first = drawFrame();
    drawFrame();
    EXPECT_EQ(first.pixelAt(0, 31), BLACK);
    const std::vector<std::string> lines = logLines();
    ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
    EXPECT_NE(lines[0].find("'cut.png' is cut short"), std::string::npos) << lines[0];
}

// A picture of the bake's fast format is decoded straight into the software renderer's copy, drawn as its
// file holds it and still given whole when asked for after; a broken one says so once and draws nothing,
// frame after frame.
TEST_F(SdlRendererTest, AFastPictureFileIsDecodedIntoTheRenderersCopy) {
    const Image picture = makeImage(4, 2, [](int x, int y) {
        return x < 2 ? RED : Color4B{0, 0, 255, static_cast<std::uint8_t>(y == 0 ? 255 : 0)};
    });
    writeAsset("fast.png", testsupport::rgbaLz4File(picture));
    const std::string file = testsupport::rgbaLz4File(redBlue());
    writeAsset("broken.png", file.substr(0, 20) + std::string(file.size() - 20, '\xFF'));
    Sprite* fast = place(Sprite::create("fast.png"), 0);
    place(Sprite::create("broken.png"), 8);
    const Image first = drawFrame();
    const Image second = drawFrame();
    for (const Image* frame : {&first, &second}) {
        EXPECT_EQ(frame->pixelAt(0, 31), RED);
        EXPECT_EQ(frame->pixelAt(3, 30), BLUE);
        EXPECT_EQ(frame->pixelAt(3, 31), BLACK) << "a see-through pixel lets the background through";
        EXPECT_EQ(frame->pixelAt(8, 31), BLACK);
    }
    EXPECT_EQ(fast->getTexture()->getImage().pixelAt(3, 1), (Color4B{0, 0, 255, 0}));
    const std::vector<std::string> lines = logLines();
    ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
    EXPECT_NE(lines[0].find("'broken.png'"), std::string::npos) << lines[0];
}

// A picture whose file is still on its way lays the scene out at its size, draws nothing, says nothing,
// and draws once its file has landed.
TEST_F(SdlRendererTest, APictureOnItsWayHasItsSizeAndDrawsOnceItLands) {
    TextureCache* cache = TextureCache::getInstance();
    cache->expectPicture("late.png", {4, 2});
    Sprite* sprite = Sprite::create("late.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize().width, 4);
    EXPECT_EQ(sprite->getContentSize().height, 2);
    place(sprite, 0);
    EXPECT_EQ(drawFrame().pixelAt(0, 31), BLACK);

    writePng("late.png", redBlue());
    FileUtils::assetArrived("late.png");
    cache->pictureArrived("late.png");
    const Image frame = drawFrame();
    EXPECT_EQ(frame.pixelAt(0, 31), RED);
    EXPECT_EQ(frame.pixelAt(3, 31), BLUE);
    EXPECT_TRUE(logLines().empty());
}

// One that lands with another size than announced is not taken: the sprite stays empty, and a line
// names the file.
TEST_F(SdlRendererTest, APictureLandingWithAnotherSizeThanAnnouncedStaysEmptyAndIsNamed) {
    TextureCache::getInstance()->expectPicture("late.png", {8, 2});
    place(Sprite::create("late.png"), 0);
    writePng("late.png", redBlue());
    FileUtils::assetArrived("late.png");
    TextureCache::getInstance()->pictureArrived("late.png");
    EXPECT_EQ(drawFrame().pixelAt(0, 31), BLACK);
    ASSERT_FALSE(logLines().empty());
    EXPECT_NE(logLines().front().find("late.png"), std::string::npos) << logLines().front();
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
