// The manifest names what the game looks up, each once, in an atlas the game has loaded at that moment.
#include "tests/tools/baker/BakedAssets.h"
#include "tools/baker/art/Art.h"
#include "tools/baker/ui/UiPictures.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

using baker::AssetKind;

std::map<std::string, baker::ManifestEntry> byName() {
    std::map<std::string, baker::ManifestEntry> entries;
    for (const baker::ManifestEntry& entry : baked::manifest()) {
        EXPECT_TRUE(entries.emplace(entry.name, entry).second) << entry.name << " is listed twice";
    }
    return entries;
}

TEST(ManifestTest, EveryPictureHasAProducer) {
    for (const baker::ManifestEntry& entry : baked::manifest()) {
        EXPECT_TRUE(entry.producer != baker::Producer::Nobody) << "nobody draws " << entry.name;
    }
}

// The art module has the first say; a picture the UI drawing also knows would be drawn for nothing.
TEST(ManifestTest, NoPictureIsDrawnByBothModules) {
    const std::vector<std::string> artList = art::pictureNames();
    const std::set<std::string> artNames(artList.begin(), artList.end());
    for (const std::string& name : baker::uiPictureNames()) {
        EXPECT_FALSE(artNames.count(name)) << name << " is drawn by the art module and by the UI drawing";
    }
}

struct Case {
    const char* name;
    AssetKind kind;
    const char* sheet;
};

// Expanded format names at the ends of their ranges, and the sheets the screens that show them load:
// the loading screen loads only hero.plist, the intro its own sheets plus hero.plist.
TEST(ManifestTest, NamesAreExpandedIntoTheSheetsTheirScreensLoad) {
    const Case cases[] = {
        {"supermanrun01.png", AssetKind::Frame, "hero.plist"},
        {"supermanrun10.png", AssetKind::Frame, "hero.plist"},
        {"supermandead0009.png", AssetKind::Frame, "hero.plist"},
        {"deer1.png", AssetKind::Frame, "hero.plist"},
        {"deer6.png", AssetKind::Frame, "hero.plist"},
        {"princessShow12.png", AssetKind::Frame, "hero.plist"},
        {"plan0004.png", AssetKind::Frame, "sprite.plist"},
        {"collectcoin11.png", AssetKind::Frame, "sprite.plist"},
        {"dragonDie3.png", AssetKind::Frame, "boss.plist"},
        {"swim_cycle_1.jpg", AssetKind::Frame, "plist/qzn_0.plist"},
        {"swim_cycle_20.jpg", AssetKind::Frame, "plist/qzn2_0.plist"},
        {"water3.png", AssetKind::Frame, "plist/qzn2_1.plist"},
        {"sheld.png", AssetKind::FrameAndPicture, "sprite.plist"},
        {"faguanshu_03.png", AssetKind::FrameAndPicture, "sprite.plist"},
        {"gameIcon/hint14.png", AssetKind::Picture, ""},
        {"ui/story/tips/t12.png", AssetKind::Picture, ""},
        {"ui/task_15.png", AssetKind::Picture, ""},
        {"gmore/pr0.png", AssetKind::Picture, ""},
        {"comm/exit.dravk", AssetKind::Picture, ""},
        {"OverUI.json", AssetKind::Layout, ""},
        {"music/finalKIll.ogg", AssetKind::Sound, ""},
        {"music/story/story.mp3", AssetKind::Sound, ""},
    };
    const std::map<std::string, baker::ManifestEntry> entries = byName();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(entries.count(c.name));
        EXPECT_EQ(entries.at(c.name).kind, c.kind);
        EXPECT_EQ(entries.at(c.name).sheet, c.sheet);
    }
    EXPECT_FALSE(entries.count("deer0.png"));
    EXPECT_FALSE(entries.count("supermandead0002.png"));
}

TEST(ManifestTest, FramesLiveInKnownSheets) {
    std::set<std::string> sheets;
    for (const baker::AtlasSheet& sheet : baker::atlasSheets()) {
        sheets.insert(sheet.plist);
    }
    for (const baker::ManifestEntry& entry : baked::manifest()) {
        if (baker::isFrameKind(entry.kind)) {
            EXPECT_TRUE(sheets.count(entry.sheet)) << entry.name << " in " << entry.sheet;
        } else {
            EXPECT_TRUE(entry.sheet.empty()) << entry.name;
        }
    }
}

} // namespace
