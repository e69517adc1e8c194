/*
 * Checks how sprites are made from files, frames and textures, and what they hand to a renderer.
 * The fixture registers one trimmed frame under a name, and the tests reach it through that name.
 * Drawing goes to a recording renderer, so a test inspects the textured quads a sprite emits
 * instead of pixels. Failed creation is judged by the null result and, for files and frame names,
 * by the captured log as well.
 */
#include "engine/render/Sprite.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "tests/engine/render/RecordingRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace eng::test {
namespace {

class SpriteTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // The frame registered below shows part of this 16 x 16 sheet, and the texture rectangle
        // test uses the sheet directly as a sprite's picture.
        sheet = Texture::create(solidImage(16, 16, {255, 255, 255, 255}));
        // A 4 x 2 picture trimmed out of a 10 x 8 original, its centre 2 right of and 1 above the original's.
        SpriteFrameCache::getInstance()->addSpriteFrame(
            SpriteFrame::create(sheet.get(), {0, 0, 4, 2}, false, {2, 1}, {10, 8}), "trimmed.png");
    }

    // Draws with a new recorder on each call, so the expected count of one covers this draw alone
    // and a test may call it again after changing the sprite.
    TexturedQuad drawnQuad(Sprite& sprite) {
        RecordingRenderer renderer;
        sprite.draw(renderer, AffineTransform::identity());
        // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
        // returns a value. The fallback below keeps the index valid when nothing was drawn.
        EXPECT_EQ(renderer.quads.size(), 1u);
        return renderer.quads.empty() ? TexturedQuad() : renderer.quads[0];
    }

    RefPtr<Texture> sheet;
};

TEST_F(SpriteTest, MissingPictureOrFrameFailsWithOneLineNamingIt) {
    struct Case {
        const char* name;
        std::function<Sprite*()> create;
        const char* logMentions;
    };
    const Case cases[] = {
        {"file", [] { return Sprite::create("nowhere.png"); }, "nowhere.png"},
        {"frame name", [] { return Sprite::createWithSpriteFrameName("ghost.png"); }, "ghost.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The count below is per case, so lines from the previous case must go first.
        clearLog();
        EXPECT_EQ(c.create(), nullptr);
        // Fatal, since the next line indexes the first entry.
        ASSERT_EQ(logLines().size(), 1u);
        EXPECT_NE(logLines()[0].find(c.logMentions), std::string::npos) << logLines()[0];
    }
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);
}

TEST_F(SpriteTest, ContentSizeIsThePicturesOriginalSize) {
    writePng("bar.png", solidImage(30, 6, {0, 0, 255, 255}));
    Sprite* fromFile = Sprite::create("bar.png");
    ASSERT_NE(fromFile, nullptr);
    EXPECT_EQ(fromFile->getContentSize(), Size(30, 6));
    EXPECT_EQ(fromFile->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // Finding the same texture in the cache under the file name shows that creation from a file
    // goes through the cache.
    EXPECT_EQ(fromFile->getTexture(), TextureCache::getInstance()->getTextureForKey("bar.png"));

    Sprite* fromFrame = Sprite::createWithSpriteFrameName("trimmed.png");
    ASSERT_NE(fromFrame, nullptr);
    EXPECT_EQ(fromFrame->getContentSize(), Size(10, 8));
    EXPECT_EQ(fromFrame->getTextureRect(), Rect(0, 0, 4, 2));

    // A sprite without a picture is valid: it has no size and emits no quad, rather than a quad of
    // zero size.
    Sprite* empty = Sprite::create();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getContentSize(), Size(0, 0));
    RecordingRenderer renderer;
    empty->draw(renderer, AffineTransform::identity());
    EXPECT_TRUE(renderer.quads.empty());
}

TEST_F(SpriteTest, TrimmedFrameDrawsAtItsOffsetAndMirrorsIt) {
    Sprite* sprite = Sprite::createWithSpriteFrameName("trimmed.png");
    ASSERT_NE(sprite, nullptr);
    // Centred in the 10 x 8 box the picture's bottom left would be (3, 3); the offset moves it by (2, 1).
    EXPECT_EQ(drawnQuad(*sprite).quadToWorld.apply({0, 0}), Vec2(5, 4));
    EXPECT_EQ(drawnQuad(*sprite).size, Size(4, 2));
    sprite->setFlippedX(true);
    const TexturedQuad mirrored = drawnQuad(*sprite);
    // The offset is mirrored with the picture: 3 - 2 = 1 across, while the height stays at 3 + 1 =
    // 4. The mirroring itself is carried by the flag, not by the transform.
    EXPECT_EQ(mirrored.quadToWorld.apply({0, 0}), Vec2(1, 4));
    EXPECT_TRUE(mirrored.flippedX);
}

TEST_F(SpriteTest, TextureRectShowsPartOfThePicture) {
    Sprite* bar = Sprite::createWithTexture(sheet.get());
    ASSERT_NE(bar, nullptr);
    bar->setTextureRect({0, 0, 6, 16});
    EXPECT_EQ(bar->getContentSize(), Size(6, 16));
    EXPECT_EQ(drawnQuad(*bar).textureRect, Rect(0, 0, 6, 16));

    // A region of zero width keeps its height in the content size, yet nothing may reach the
    // renderer.
    bar->setTextureRect({0, 0, 0, 16});
    EXPECT_EQ(bar->getContentSize(), Size(0, 16));
    RecordingRenderer renderer;
    bar->draw(renderer, AffineTransform::identity());
    EXPECT_TRUE(renderer.quads.empty());
}

TEST_F(SpriteTest, SetSpriteFrameByNameKeepsThePictureWhenTheNameIsUnknown) {
    Sprite* sprite = Sprite::createWithSpriteFrameName("trimmed.png");
    ASSERT_NE(sprite, nullptr);
    // Kept as a pointer, so the check below proves that the very same frame stays, not merely an
    // equal one.
    SpriteFrame* shown = sprite->getSpriteFrame();
    sprite->setSpriteFrame("ghost.png");
    EXPECT_EQ(sprite->getSpriteFrame(), shown);
    EXPECT_EQ(logLines().size(), 1u);
}

// A game sprite that initialises itself from a frame inside its own init(), as game classes do.
class FrameSprite : public Sprite {
public:
    static FrameSprite* create() { return createAndInit<FrameSprite>(); }
    // Runs through the virtual init() that create() relies on, so the initializer must work on an
    // object that has no picture yet.
    bool init() override { return initWithSpriteFrameName("trimmed.png"); }
};

TEST_F(SpriteTest, SubclassInitCanCallTheFrameInitializer) {
    FrameSprite* sprite = FrameSprite::create();
    ASSERT_NE(sprite, nullptr);
    // The original size of the trimmed frame; a sprite left without a picture would report 0 x 0.
    EXPECT_EQ(sprite->getContentSize(), Size(10, 8));
}

} // namespace
} // namespace eng::test
