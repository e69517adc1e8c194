// The baked tree read by the engine's own loaders, the way the game reads it: every atlas through the
// sprite-frame cache, every picture file through the texture cache, every layout through the layout reader
// and every sound through the SDL_mixer backend. None of them may log a line.
#include "engine/backends/SdlImageLoader.h"
#include "engine/backends/SdlMixerAudio.h"
#include "engine/core/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ImageView.h"
#include "engine/ui/widgets/Layout.h"
#include "engine/ui/widgets/LayoutReader.h"
#include "engine/ui/widgets/LoadingBar.h"
#include "engine/ui/widgets/TextAtlas.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"
#include "tests/tools/baker/BakedAssets.h"
#include "tests/tools/baker/ScreenWidgets.h"
#include "tools/baker/art/Art.h"
#include "tools/baker/ui/UiPictures.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <SDL_ttf.h>

namespace {

using baker::ManifestEntry;

// The atlases in the order the game loads them: the run's three, then the intro's.
const char* const GAME_ATLASES[] = {"hero.plist",        "sprite.plist",       "boss.plist",
                                    "plist/qzn_0.plist", "plist/qzn2_0.plist", "plist/qzn2_1.plist"};

class EngineLoadsBakedTreeTest : public EngineTest {
protected:
    // The baker's own drawing of words needs SDL_ttf; its fonts stay open for the process, so it stays up.
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }

    void SetUp() override {
        EngineTest::SetUp();
        eng::FileUtils::setAssetsRoot(baked::assetsFolder().string());
        eng::SdlImageLoader::install();
    }
    void TearDown() override {
        eng::SpriteFrameCache::purge();
        eng::TextureCache::purge();
        EngineTest::TearDown();
    }

    testsupport::LogCapture log;
};

// Calls `check` with each baked picture file of a ".png" or ".jpg" name (RGBA-LZ4, PNG or JPEG), which
// the engine decodes itself, and its bytes.
template <class Check> void forEachPictureFile(Check check) {
    int checked = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(baked::assetsFolder())) {
        const std::string extension = file.path().extension().string();
        if (extension == ".png" || extension == ".jpg") {
            SCOPED_TRACE(file.path().string());
            check(file.path(), baked::readFile(file.path()));
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

// Sizes as "width x height", so that a failure reads.
std::string describe(const eng::Size& size) {
    return std::to_string(static_cast<int>(size.width)) + " x " +
           std::to_string(static_cast<int>(size.height));
}

// The size the baker drew the picture at, before any packing.
std::string drawnSize(const ManifestEntry& entry) {
    const art::Picture picture = entry.producer == baker::Producer::Art ? art::drawPicture(entry.name)
                                                                        : baker::drawUiPicture(entry.name);
    return std::to_string(picture.width) + " x " + std::to_string(picture.height);
}

bool isKind(eng::ui::Widget* widget, baked::WidgetKind kind) {
    using enum baked::WidgetKind;
    switch (kind) {
    case Panel:
        return dynamic_cast<eng::ui::Layout*>(widget) != nullptr;
    case Image:
        return dynamic_cast<eng::ui::ImageView*>(widget) != nullptr;
    case Button:
        return dynamic_cast<eng::ui::Button*>(widget) != nullptr;
    case Text:
        return dynamic_cast<eng::ui::TextAtlas*>(widget) != nullptr;
    case LoadingBar:
        return dynamic_cast<eng::ui::LoadingBar*>(widget) != nullptr;
    case Any:
        break;
    }
    return true;
}

TEST_F(EngineLoadsBakedTreeTest, EveryManifestFrameComesFromItsSheetAtItsDrawnSize) {
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    for (const char* atlas : GAME_ATLASES) {
        EXPECT_TRUE(frames->addSpriteFramesWithFile(atlas)) << atlas;
    }
    std::map<std::string, eng::Texture*> sheetTextures;
    for (const baker::AtlasSheet& sheet : baker::atlasSheets()) {
        sheetTextures[sheet.plist] = eng::TextureCache::getInstance()->getTextureForKey(sheet.picture);
        EXPECT_NE(sheetTextures[sheet.plist], nullptr) << sheet.plist << " does not show " << sheet.picture;
    }
    int checked = 0;
    for (const ManifestEntry& entry : baked::manifest()) {
        if (!baker::isFrameKind(entry.kind)) {
            continue;
        }
        SCOPED_TRACE(entry.name + " of " + entry.sheet);
        eng::SpriteFrame* frame = frames->findSpriteFrame(entry.name);
        ASSERT_NE(frame, nullptr);
        ++checked;
        EXPECT_EQ(frame->getTexture(), sheetTextures[entry.sheet]);
        EXPECT_EQ(describe(frame->getOriginalSize()), drawnSize(entry));
        // The part kept in the sheet lies inside it, turned when the packer turned it.
        const eng::Rect& rect = frame->getRect();
        const eng::Size inSheet =
            frame->isRotated() ? eng::Size(rect.size.height, rect.size.width) : rect.size;
        EXPECT_LE(rect.size.width, frame->getOriginalSize().width);
        EXPECT_LE(rect.size.height, frame->getOriginalSize().height);
        EXPECT_GE(rect.origin.x, 0);
        EXPECT_GE(rect.origin.y, 0);
        EXPECT_LE(rect.origin.x + inSheet.width, frame->getTexture()->getPixelsWide());
        EXPECT_LE(rect.origin.y + inSheet.height, frame->getTexture()->getPixelsHigh());
    }
    EXPECT_GT(checked, 0);
    EXPECT_EQ(log.all(), std::vector<std::string>{});
}

TEST_F(EngineLoadsBakedTreeTest, EveryPictureFileLoadsAtItsDrawnSize) {
    int checked = 0;
    for (const ManifestEntry& entry : baked::manifest()) {
        if (!baker::isPictureKind(entry.kind) || !baker::isFileKind(entry.kind)) {
            continue;
        }
        SCOPED_TRACE(entry.name);
        eng::Texture* texture = eng::TextureCache::getInstance()->addImage(entry.name);
        ASSERT_NE(texture, nullptr);
        ++checked;
        EXPECT_EQ(describe(texture->getContentSize()), drawnSize(entry));
    }
    EXPECT_GT(checked, 0);
    EXPECT_EQ(log.all(), std::vector<std::string>{});
}

// The engine decodes RGBA-LZ4, PNG and JPEG itself, straight into its buffers; it must see what the
// tests' reader of the file sees (SDL_image, or for RGBA-LZ4 a reader of the tests' own; ReproducibleBakeTest
// compares those with the standard files).
TEST_F(EngineLoadsBakedTreeTest, EveryPictureDecodesToThePixelsOfItsFile) {
    forEachPictureFile([](const std::filesystem::path& file, const std::string& bytes) {
        const eng::SdlImageLoader loader;
        const std::optional<eng::PictureSize> size = loader.probe(bytes);
        const std::optional<eng::Image> decoded = loader.decode(bytes);
        const baked::Surface expected = baked::loadPicture(file);
        ASSERT_TRUE(size && decoded && expected) << "the engine decodes every baked picture in its own way";
        ASSERT_EQ(decoded->width, expected->w);
        ASSERT_EQ(decoded->height, expected->h);
        EXPECT_EQ(size->width, expected->w);
        EXPECT_EQ(size->height, expected->h);
        const std::size_t rowBytes = static_cast<std::size_t>(expected->w) * 4;
        int differingRows = 0;
        for (int y = 0; y < expected->h; ++y) {
            differingRows +=
                std::memcmp(decoded->rgba.data() + y * rowBytes,
                            static_cast<const std::uint8_t*>(expected->pixels) + y * expected->pitch,
                            rowBytes) != 0;
        }
        EXPECT_EQ(differingRows, 0);
    });
}

// A picture file cut anywhere before the end its format marks is told as cut short, its decoder stopping
// early; a whole one is not, nor one with bytes after its end.
TEST_F(EngineLoadsBakedTreeTest, EveryPictureCutShortIsToldAndNoWholeOneIs) {
    forEachPictureFile([](const std::filesystem::path&, const std::string& bytes) {
        const eng::SdlImageLoader loader;
        EXPECT_FALSE(loader.isTruncated(bytes));
        EXPECT_FALSE(loader.isTruncated(bytes + std::string(16, '\0')));
        for (std::size_t length :
             {bytes.size() / 4, bytes.size() / 2, bytes.size() * 3 / 4, bytes.size() - 1}) {
            EXPECT_TRUE(loader.isTruncated(bytes.substr(0, length))) << length << " of " << bytes.size();
        }
    });
}

TEST_F(EngineLoadsBakedTreeTest, EveryLayoutBuildsWithEveryTagItsScreenFindsOfTheKindItNeeds) {
    for (const baked::ScreenWidgets& screen : baked::screenWidgets()) {
        SCOPED_TRACE(screen.file);
        log.clear();
        eng::ui::Widget* root = eng::ui::LayoutReader::load(screen.file);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(log.all(), std::vector<std::string>{});
        for (const baked::TaggedWidget& wanted : screen.widgets) {
            SCOPED_TRACE("tag " + std::to_string(wanted.tag));
            // Screens look a widget up inside the one that holds it, as the game's code does.
            eng::ui::Widget* holder =
                wanted.insideTag == 0 ? root : eng::ui::findWidgetByTag(root, wanted.insideTag);
            ASSERT_NE(holder, nullptr);
            eng::ui::Widget* widget = eng::ui::findWidgetByTag(holder, wanted.tag);
            ASSERT_NE(widget, nullptr);
            EXPECT_TRUE(isKind(widget, wanted.kind)) << "not a " << baked::kindName(wanted.kind);
        }
    }
}

TEST_F(EngineLoadsBakedTreeTest, EverySoundDecodesThroughTheMixer) {
    // Never make a noise on a developer's machine; CTest sets the same.
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::unique_ptr<eng::SdlMixerAudio> mixer = eng::SdlMixerAudio::open();
    if (!mixer) {
        GTEST_SKIP() << "SDL_mixer cannot open even the dummy audio driver";
    }
    int checked = 0;
    for (const ManifestEntry& entry : baked::manifest()) {
        if (entry.kind != baker::AssetKind::Sound) {
            continue;
        }
        SCOPED_TRACE(entry.name);
        ++checked;
        const std::string path = eng::FileUtils::fullPathForAsset(entry.name);
        // An effect is decoded whole on loading; music only opens its stream, so both ways are tried.
        EXPECT_NE(mixer->loadEffect(path), eng::NO_SOUND);
        EXPECT_NE(mixer->loadMusic(path), eng::NO_SOUND);
    }
    EXPECT_GT(checked, 0);
    EXPECT_EQ(log.all(), std::vector<std::string>{});
}

} // namespace
