/*
 * Loads sheets and pictures from real files in the case's assets folder and checks both what the
 * caches hold and how many lines were logged. A sheet leads to its picture by a path relative to
 * the sheet's own folder, and the picture is shared through the texture cache. A load that goes
 * wrong costs one line naming the culprit, and a good load costs none, so the counts matter as
 * much as the results.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/core/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace eng::test {
namespace {

// The frame is rotated, so its 4 x 2 rectangle covers 2 x 4 pixels of the picture, which the size
// checks below depend on.
const char* SHEET = R"(<plist><dict>
  <key>frames</key><dict>
    <key>run01.png</key><dict>
      <key>textureRect</key><string>{{0,0},{4,2}}</string>
      <key>textureRotated</key><true/>
      <key>spriteOffset</key><string>{1,-1}</string>
      <key>spriteSourceSize</key><string>{8,6}</string>
    </dict>
  </dict>
  <key>metadata</key><dict>
    <key>format</key><integer>3</integer>
    <key>textureFileName</key><string>pictures/hero.png</string>
  </dict></dict></plist>)";

class SpriteFrameCacheTest : public RenderTest {};

TEST_F(SpriteFrameCacheTest, LoadsFramesOfASheetWhosePictureLiesNextToIt) {
    // The sheet says pictures/hero.png and lies in atlas, so the picture must be found, and
    // cached, as atlas/pictures/hero.png.
    writePng("atlas/pictures/hero.png", solidImage(8, 8, {255, 0, 0, 255}));
    writeAsset("atlas/hero.plist", SHEET);
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("atlas/hero.plist"));
    SpriteFrame* frame = cache->getSpriteFrameByName("run01.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getTexture(), TextureCache::getInstance()->getTextureForKey("atlas/pictures/hero.png"));
    EXPECT_EQ(frame->getTexture()->getContentSize(), Size(8, 8));
    EXPECT_TRUE(frame->isRotated());
    EXPECT_EQ(frame->getOffset(), Vec2(1, -1));
    EXPECT_EQ(frame->getOriginalSize(), Size(8, 6));
    EXPECT_TRUE(logLines().empty());
}

TEST_F(SpriteFrameCacheTest, AFailedSheetLogsOneLineNamingTheFileAndAddsNothing) {
    writeAsset("broken.plist", "<plist><dict>");
    writeAsset("nopicture.plist", SHEET);
    struct Case {
        const char* plist;
        const char* logMentions;
    };
    // The three fail at different stages: no file, a file that is not XML, and a good sheet whose
    // picture is absent. In the last case the line has to name the picture.
    const Case cases[] = {
        {"missing.plist", "missing.plist"},
        {"broken.plist", "broken.plist"},
        {"nopicture.plist", "pictures/hero.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plist);
        // Drops the line of the case before, so that exactly one is counted for each.
        clearLog();
        EXPECT_FALSE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(c.plist));
        ASSERT_EQ(logLines().size(), 1u);
        EXPECT_NE(logLines()[0].find(c.logMentions), std::string::npos) << logLines()[0];
        EXPECT_EQ(SpriteFrameCache::getInstance()->findSpriteFrame("run01.png"), nullptr);
    }
}

TEST_F(SpriteFrameCacheTest, APictureTooSmallForItsFramesLeavesThemOutWithOneLine) {
    // The rotated frame takes 2 x 4 pixels of the sheet: a 4 x 2 picture holds it only unturned.
    for (Size picture : {Size(4, 2), Size(2, 3), Size(1, 1)}) {
        SCOPED_TRACE(std::to_string(picture.width) + " x " + std::to_string(picture.height));
        // Both caches are emptied in each round; otherwise the sheet and the picture of the round
        // before, under the same names, could answer in place of the new files.
        SpriteFrameCache::purge();
        TextureCache::purge();
        writePng("atlas/pictures/hero.png", solidImage(static_cast<int>(picture.width),
                                                       static_cast<int>(picture.height), {9, 9, 9, 255}));
        writeAsset("atlas/hero.plist", SHEET);
        clearLog();
        // The load still succeeds, with the frame left out. It needs 2 x 4 pixels: 4 x 2 is too
        // low, 2 x 3 is one row short, and 1 x 1 is too small both ways.
        EXPECT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("atlas/hero.plist"));
        // findSpriteFrame is the quiet lookup. getSpriteFrameByName logs a line for an unknown
        // name, which would spoil the count below.
        EXPECT_EQ(SpriteFrameCache::getInstance()->findSpriteFrame("run01.png"), nullptr);
        ASSERT_EQ(logLines().size(), 1u);
        EXPECT_NE(logLines()[0].find("atlas/hero.plist"), std::string::npos) << logLines()[0];
        EXPECT_NE(logLines()[0].find("run01.png"), std::string::npos) << logLines()[0];
    }
}

TEST_F(SpriteFrameCacheTest, UnknownFrameIsNullWithOneLineNamingIt) {
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameByName("ghost.png"), nullptr);
    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_NE(logLines()[0].find("ghost.png"), std::string::npos);
}

TEST_F(SpriteFrameCacheTest, TexturesAreDecodedOnceWithTheirPixels) {
    writePng("two.png", makeImage(2, 1, [](int x, int) {
                 return x == 0 ? Color4B{1, 2, 3, 255} : Color4B{9, 8, 7, 128};
             }));
    Texture* texture = TextureCache::getInstance()->addImage("two.png");
    ASSERT_NE(texture, nullptr);
    // The second request must give back the same texture object, not an equal one.
    EXPECT_EQ(TextureCache::getInstance()->addImage("two.png"), texture);
    EXPECT_EQ(texture->getImage().pixelAt(0, 0), (Color4B{1, 2, 3, 255}));
    // The colour of the half-transparent pixel comes back as written, not multiplied by its alpha.
    EXPECT_EQ(texture->getImage().pixelAt(1, 0), (Color4B{9, 8, 7, 128}));

    writeAsset("garbage.png", "not a picture");
    EXPECT_EQ(TextureCache::getInstance()->addImage("garbage.png"), nullptr);
    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_NE(logLines()[0].find("garbage.png"), std::string::npos);
}

// A picture is sized from its file's header and decoded when its pixels are first wanted: a file whose
// header reads but whose pixels are cut off gives a texture of that size with no pixels, and one line.
TEST_F(SpriteFrameCacheTest, APictureCutShortHasItsSizeButNoPixels) {
    writePng("whole.png", solidImage(40, 30, {10, 20, 30, 255}));
    const std::string whole = FileUtils::readAsset("whole.png").value_or("");
    // A PNG starts with the header that holds its size, so the first half still tells 40 x 30
    // while the pixel data breaks off.
    writeAsset("cut.png", whole.substr(0, whole.size() / 2));
    Texture* texture = TextureCache::getInstance()->addImage("cut.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getContentSize(), Size(40, 30));
    EXPECT_TRUE(texture->getImage().empty());
    // Asked twice on purpose: the failed decoding has to be remembered, since a second attempt
    // would log a second line and break the count below.
    EXPECT_TRUE(texture->getImage().empty());
    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_NE(logLines()[0].find("cut.png"), std::string::npos) << logLines()[0];
}

} // namespace
} // namespace eng::test
