/*
 * Writes JSON layouts and small pictures into the test's assets, has LayoutReader build widget
 * trees from them, and checks the widgets and the log. Three outcomes are told apart: a sound
 * layout gives a full tree and no log line, a faulty one gives null and exactly one line, and a
 * missing picture still gives the tree. Widgets are fetched by tag and cast to their expected
 * class, so each null check covers both a missing widget and one of the wrong kind.
 */
#include "engine/ui/widgets/LayoutReader.h"

#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ImageView.h"
#include "engine/ui/widgets/Layout.h"
#include "engine/ui/widgets/ListView.h"
#include "engine/ui/widgets/LoadingBar.h"
#include "engine/ui/widgets/PageView.h"
#include "engine/ui/widgets/TextAtlas.h"
#include "tests/engine/render/RenderTestSupport.h"

#include <optional>
#include <string>

namespace eng::test {
namespace {

using ui::findWidgetByTag;
using ui::LayoutReader;

class LayoutReaderTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // The sizes matter to the checks: a widget without a size in its layout takes that of its
        // picture. The digits strip is ten glyphs of 14 x 22 side by side.
        writePng("ui/panel.png", solidImage(300, 200, {255, 255, 255, 255}));
        writePng("ui/btn.png", solidImage(40, 20, {255, 255, 255, 255}));
        writePng("ui/digits.png", solidImage(140, 22, {255, 255, 255, 255}));
        writePng("ui/bar.png", solidImage(100, 10, {255, 255, 255, 255}));
    }
};

// One tree with every kind these tests expect to load, three levels below the root at its deepest.
// Fields such as the root's anchor, the image's size and the first button's touch state are left
// out on purpose of the checks, which read the defaults.
constexpr const char* NESTED_LAYOUT = R"({
  "format": "tavoline-ui", "version": 1,
  "root": { "kind": "panel", "name": "root", "tag": 0, "size": [960, 540], "color": [0, 0, 0, 128],
    "children": [
      { "kind": "image", "tag": 1, "image": "ui/panel.png", "position": [480, 270],
        "children": [
          { "kind": "button", "name": "continue", "tag": 901, "normal": "ui/btn.png", "pressed": "ui/btn.png",
            "position": [50, 40], "zOrder": 2 },
          { "kind": "button", "tag": 902, "normal": "ui/btn.png", "enabled": false, "visible": false },
          { "kind": "panel", "tag": 3, "size": [100, 50], "anchor": [0.5, 0.5], "scale": [2, 1],
            "children": [
              { "kind": "text", "tag": 912, "text": "120", "charMap": "ui/digits.png", "glyphSize": [14, 22],
                "firstChar": "0" },
              { "kind": "loadingBar", "tag": 914, "bar": "ui/bar.png", "percent": 46, "direction": "rightToLeft" }
            ] }
        ] },
      { "kind": "pageView", "tag": 702, "size": [200, 100], "children": [
          { "kind": "panel", "tag": 7021, "size": [1, 1] }, { "kind": "panel", "tag": 7022, "size": [1, 1] } ] },
      { "kind": "listView", "tag": 800, "size": [200, 300] }
    ] }
})";

TEST_F(LayoutReaderTest, NestedWidgetsAreAllFoundByTagWithTheirFields) {
    writeAsset("Nested.json", NESTED_LAYOUT);
    ui::Widget* root = LayoutReader::load("Nested.json");
    ASSERT_NE(root, nullptr);
    // The message after << is evaluated only if the check fails, so indexing the first line is
    // never reached with an empty log.
    EXPECT_TRUE(logLines().empty()) << logLines()[0];

    EXPECT_EQ(findWidgetByTag(root, 0), root);
    // No anchor is given for the root: a panel defaults to its lower left corner, while the image
    // below defaults to its centre.
    EXPECT_EQ(root->getAnchorPoint(), Vec2(0, 0));
    auto* panelImage = dynamic_cast<ui::ImageView*>(findWidgetByTag(root, 1));
    ASSERT_NE(panelImage, nullptr);
    EXPECT_EQ(panelImage->getContentSize(), Size(300, 200));
    EXPECT_EQ(panelImage->getAnchorPoint(), Vec2(0.5f, 0.5f));

    auto* continueButton = dynamic_cast<ui::Button*>(findWidgetByTag(root, 901));
    ASSERT_NE(continueButton, nullptr);
    EXPECT_EQ(continueButton->getParent(), panelImage);
    EXPECT_EQ(continueButton->getPosition(), Vec2(50, 40));
    EXPECT_EQ(continueButton->getLocalZOrder(), 2);
    // The layout says nothing about touch. A button takes touches by default, and the plain panel
    // further down does not.
    EXPECT_TRUE(continueButton->isTouchEnabled());
    EXPECT_EQ(continueButton->getContentSize(), Size(40, 20));

    // A disabled and hidden widget is still built and can be found by its tag, so code can show it
    // later.
    auto* hiddenButton = dynamic_cast<ui::Button*>(findWidgetByTag(root, 902));
    ASSERT_NE(hiddenButton, nullptr);
    EXPECT_FALSE(hiddenButton->isEnabled());
    EXPECT_FALSE(hiddenButton->isVisible());

    ui::Widget* holder = findWidgetByTag(root, 3);
    ASSERT_NE(dynamic_cast<ui::Layout*>(holder), nullptr);
    EXPECT_EQ(holder->getScaleX(), 2);
    EXPECT_FALSE(holder->isTouchEnabled());

    auto* score = dynamic_cast<ui::TextAtlas*>(findWidgetByTag(root, 912));
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->getString(), "120");
    // Three glyphs of 14 x 22 in a row: 3 x 14 = 42 wide.
    EXPECT_EQ(score->getContentSize(), Size(42, 22));

    auto* bar = dynamic_cast<ui::LoadingBar*>(findWidgetByTag(root, 914));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getPercent(), 46);
    EXPECT_EQ(bar->getDirection(), ui::LoadingBar::Direction::RightToLeft);

    auto* pages = dynamic_cast<ui::PageView*>(findWidgetByTag(root, 702));
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->getPageCount(), 2u);
    // The layout gives this page a size of 1 x 1, but a page takes on the size of its page view.
    EXPECT_EQ(findWidgetByTag(pages, 7022)->getContentSize(), Size(200, 100));
    EXPECT_NE(dynamic_cast<ui::ListView*>(findWidgetByTag(root, 800)), nullptr);

    EXPECT_EQ(findWidgetByTag(root, 12345), nullptr);
}

// Builds from the inside out: starts with the innermost panel and wraps it depth - 1 times, so a
// depth of 3 gives three panels, the root included. A depth below 1 still gives one panel.
std::string nestedPanels(int depth) {
    std::string layout = R"({"kind": "panel", "tag": 0, "size": [1, 1]})";
    for (int level = 1; level < depth; ++level) {
        layout = R"({"kind": "panel", "tag": 0, "size": [1, 1], "children": [)" + layout + "]}";
    }
    return R"({"root": )" + layout + "}";
}

TEST_F(LayoutReaderTest, ABrokenFileFailsWithOneLineNamingTheFileAndTheWidget) {
    struct Case {
        const char* name;
        std::optional<std::string> contents; // none: no file at all
        // A part of the expected line, not the whole of it, so wording around it may change
        // without breaking the case.
        const char* logMentions;
    };
    // A widget is named by its path of child indexes, so "root/0/0" is the first child of the
    // root's first child; one with a name is cited by that name. The number cases guard against
    // narrowing: 4294967296 is 2^32 and would become 0, a valid tag, if cut to 32 bits, and 1e39
    // lies above the largest float, about 3.4e38.
    const Case cases[] = {
        {"missing file", std::nullopt, "cannot be read"},
        {"not JSON", "{ \"root\": { \"kind\": ", "not JSON"},
        {"no root", R"({"format": "tavoline-ui"})", "no root"},
        {"unknown kind",
         R"({"root": {"kind": "panel", "tag": 0, "size": [1, 1], "children": [{"kind": "slider", "tag": 5}]}})",
         "root/0: unknown kind \"slider\""},
        {"missing required field of a named widget",
         R"({"root": {"kind": "panel", "tag": 0, "size": [1, 1],
             "children": [{"kind": "button", "name": "restart", "tag": 902}]}})",
         "\"restart\": required field \"normal\" is missing"},
        {"missing tag", R"({"root": {"kind": "panel", "size": [1, 1]}})", "required field \"tag\""},
        {"missing size of a panel", R"({"root": {"kind": "panel", "tag": 0}})", "required field \"size\""},
        {"missing text field deep down",
         R"({"root": {"kind": "panel", "tag": 0, "size": [1, 1], "children": [{"kind": "panel", "tag": 1,
             "size": [1, 1], "children": [{"kind": "text", "tag": 2, "text": "0", "charMap": "ui/digits.png",
             "glyphSize": [14, 22]}]}]}})",
         "root/0/0: required field \"firstChar\""},
        {"wrong type", R"({"root": {"kind": "panel", "tag": "zero", "size": [1, 1]}})",
         "field \"tag\" should be"},
        {"page that is not a panel",
         R"({"root": {"kind": "pageView", "tag": 0, "size": [1, 1],
             "children": [{"kind": "image", "tag": 1, "image": "ui/btn.png"}]}})",
         "should be a panel"},
        {"tag beyond int", R"({"root": {"kind": "panel", "tag": 4294967296, "size": [1, 1]}})",
         "field \"tag\" should be an integer within int"},
        {"colour channel beyond int", R"({"root": {"kind": "panel", "tag": 0, "size": [1, 1],
             "color": [4294967296, 0, 0, 255]}})",
         "field \"color\" should be"},
        {"position beyond float",
         R"({"root": {"kind": "panel", "tag": 0, "size": [1, 1], "position": [1e39, 0]}})",
         "field \"position\" should be a pair of numbers within float"},
        {"glyph size beyond int",
         R"({"root": {"kind": "text", "tag": 2, "text": "0", "charMap": "ui/digits.png",
             "glyphSize": [1e10, 5], "firstChar": "0"}})",
         "field \"glyphSize\" should be between 1 and 4096"},
        {"nested too deep", nestedPanels(65), "nests deeper than 64"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.contents) {
            writeAsset("Broken.json", *c.contents);
        } else {
            // All cases share one file name, so a file left by another case has to go. Removing a
            // file that doesn't exist is no error.
            std::filesystem::remove(assetsFolder() / "Broken.json");
        }
        // Keeps the line count below to this case alone.
        clearLog();
        EXPECT_EQ(LayoutReader::load("Broken.json"), nullptr);
        // Must be an ASSERT: the checks after it index the first line, which an empty log doesn't
        // have.
        ASSERT_EQ(logLines().size(), 1u);
        EXPECT_NE(logLines()[0].find("Broken.json"), std::string::npos) << logLines()[0];
        EXPECT_NE(logLines()[0].find(c.logMentions), std::string::npos) << logLines()[0];
    }
}

TEST_F(LayoutReaderTest, AMissingPictureStillBuildsTheTreeWithOneLineNamingThePicture) {
    writeAsset("NoPicture.json", R"({"root": {"kind": "image", "tag": 4, "image": "ui/gone.png"}})");
    ui::Widget* root = LayoutReader::load("NoPicture.json");
    ASSERT_NE(root, nullptr);
    // With neither a size in the layout nor a picture to take it from, the widget is left with no
    // area. A layout that gives a size keeps it, as the next test shows.
    EXPECT_EQ(root->getContentSize(), Size(0, 0));
    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_NE(logLines()[0].find("ui/gone.png"), std::string::npos) << logLines()[0];
}

// A panel picture that is lost, empty or of another size, or a lost button picture, still leaves the
// button where the layout puts it, at the size it gives: taps aimed at it find it. So does a picture
// loaded later that cannot be read.
TEST_F(LayoutReaderTest, SizedWidgetsKeepTheirPlaceWhateverBecomesOfTheirPictures) {
    // EMPTY_FILE is a file that exists but holds no bytes, LOST one that is never written.
    enum class Picture { DRAWN, EMPTY_FILE, LOST };
    struct Case {
        const char* name;
        Picture panel;
        // 0 stands for the regular 300 x 200 picture.
        int panelSide; // the drawn panel picture's width and height
        bool buttonPicture;
        bool reloadLostPictures;
    };
    const Case cases[] = {
        {"intact", Picture::DRAWN, 0, true, false},
        {"panel picture lost", Picture::LOST, 0, true, false},
        {"panel picture empty", Picture::EMPTY_FILE, 0, true, false},
        {"panel picture of another size", Picture::DRAWN, 30, true, false},
        {"button picture lost", Picture::DRAWN, 0, false, false},
        {"lost pictures loaded later", Picture::DRAWN, 0, true, true},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        // Each case has picture names of its own, so a file written for an earlier case can't
        // stand in for one that should be lost.
        const std::string panel = "ui/panel" + std::to_string(i) + ".png";
        const std::string button = "ui/button" + std::to_string(i) + ".png";
        if (c.panel == Picture::DRAWN) {
            writePng(panel, c.panelSide > 0 ? solidImage(c.panelSide, c.panelSide, {255, 255, 255, 255})
                                            : solidImage(300, 200, {255, 255, 255, 255}));
        } else if (c.panel == Picture::EMPTY_FILE) {
            writeAsset(panel, "");
        }
        if (c.buttonPicture) {
            writePng(button, solidImage(40, 20, {255, 255, 255, 255}));
        }
        // Both widgets state their size here, and that is what makes them independent of their
        // pictures.
        writeAsset("Sized.json", R"({"root": {"kind": "image", "tag": 1, "image": ")" + panel +
                                     R"(", "size": [300, 200], "position": [480, 270], "children": [
            {"kind": "button", "tag": 901, "normal": ")" +
                                     button + R"(", "size": [40, 20], "position": [50, 40]}]}})");
        ui::Widget* root = LayoutReader::load("Sized.json");
        ASSERT_NE(root, nullptr);
        auto* image = dynamic_cast<ui::ImageView*>(root);
        auto* tapped = dynamic_cast<ui::Button*>(findWidgetByTag(root, 901));
        ASSERT_TRUE(image && tapped);
        // Replaces pictures that loaded well with one that doesn't exist, after the tree is built,
        // so a failed load must not reset the size either.
        if (c.reloadLostPictures) {
            image->loadTexture("ui/gone.png");
            tapped->loadTextureNormal("ui/gone.png");
        }
        EXPECT_EQ(root->getContentSize(), Size(300, 200));
        EXPECT_EQ(tapped->getContentSize(), Size(40, 20));
        // (20, 10) is the middle of the 40 x 20 button. The image is centred on (480, 270), so its
        // lower left corner is (330, 170), and the button's place at (50, 40) inside it gives
        // (380, 210).
        EXPECT_EQ(tapped->convertToWorldSpace({20, 10}), Vec2(480 - 150 + 50, 270 - 100 + 40));
    }
}

TEST_F(LayoutReaderTest, TheDeepestTreeAllowedBuilds) {
    // The root counts as the first level, so 64 panels just fit, and the case with 65 above shows
    // the other side of the limit. The text is passed in directly and no file of that name is
    // written.
    EXPECT_NE(LayoutReader::build(nestedPanels(64), "Deep.json"), nullptr);
    EXPECT_TRUE(logLines().empty());
}

} // namespace
} // namespace eng::test
