// The baked UI description files: every tag a screen looks up is there with the right kind, every
// picture they name is baked, and laid out on the 960 x 540 design screen nothing covers anything else.
#include "tests/tools/baker/BakedAssets.h"
#include "tests/tools/baker/ScreenWidgets.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

const float SCREEN_WIDTH = 960;
const float SCREEN_HEIGHT = 540;

// With exceptions turned off, a missing or broken file gives a discarded value instead of
// throwing. The first test asserts against that; in placed() the at("root") throws on it.
Json loadLayout(const std::string& file) {
    return Json::parse(baked::readFile(baked::assetsFolder() / file), nullptr, false);
}

// Every widget with a tag, found with the tags of all its ancestors.
void findTagged(const Json& widget, std::vector<int> ancestors,
                std::multimap<int, std::pair<Json, std::vector<int>>>& out) {
    // Stored before its own tag is pushed, so a widget is not its own ancestor. The multimap keeps
    // repeated tags, which lets the test demand exactly one.
    out.insert({widget.at("tag").get<int>(), {widget, ancestors}});
    // The list was passed by value, so this tag reaches the widgets below this one but not its
    // siblings.
    ancestors.push_back(widget.at("tag").get<int>());
    for (const Json& child : widget.value("children", Json::array())) {
        findTagged(child, ancestors, out);
    }
}

// In pixels of the picture or units of the layout; 0 x 0 also stands for a picture that did not
// load.
struct Size {
    float width = 0;
    float height = 0;
};

// Each picture is decoded once and its size kept. A failed load is kept too, as 0 x 0, so
// loadPicture reports it only the first time and later calls just see no width.
Size pictureSize(const std::string& name) {
    static std::map<std::string, Size> sizes;
    auto found = sizes.find(name);
    if (found != sizes.end()) {
        return found->second;
    }
    const baked::Surface picture = baked::loadPicture(baked::assetsFolder() / name);
    const Size size = picture ? Size{static_cast<float>(picture->w), static_cast<float>(picture->h)} : Size{};
    sizes[name] = size;
    return size;
}

// A size given in the layout wins over that of the picture. A widget with neither a size nor a
// kind handled here is 0 x 0, and such a point can overlap nothing.
Size contentSize(const Json& widget) {
    const std::string kind = widget.at("kind");
    if (widget.contains("size")) {
        return {widget["size"][0].get<float>(), widget["size"][1].get<float>()};
    }
    if (kind == "image") {
        return pictureSize(widget.at("image"));
    }
    if (kind == "button") {
        return pictureSize(widget.at("normal"));
    }
    if (kind == "loadingBar") {
        return pictureSize(widget.at("bar"));
    }
    if (kind == "text") {
        // One glyph for each byte of the text: glyphs of 20 x 30 and the text "123" give 60 x 30.
        return {widget["glyphSize"][0].get<float>() * widget["text"].get<std::string>().size(),
                widget["glyphSize"][1].get<float>()};
    }
    return {};
}

// A widget's place on the design screen, y up.
struct Placed {
    std::string name;
    std::string kind;
    float left, bottom, right, top;
    // Outermost first. These pointers lead into the parsed document, which must outlive the list,
    // since isAncestor compares them by address.
    std::vector<const Json*> ancestors;
    const Json* widget;
};

// Adds the widget and then everything below it, in screen coordinates. For example, a 40 x 20
// image at (100, 50) with scale 2 and a centred anchor, under a parent of scale 1 at the origin,
// spans 60..140 by 30..70. A child at (10, 10) then has its anchor at (80, 50).
void place(const Json& widget, float originX, float originY, float parentScale,
           std::vector<const Json*> ancestors, std::vector<Placed>& out) {
    const std::string kind = widget.at("kind");
    const bool container = kind == "panel" || kind == "pageView" || kind == "listView";
    // Without an anchor of their own, containers are placed by their lower left corner and other
    // widgets by their centre.
    const float defaultAnchor = container ? 0.0f : 0.5f;
    const Json position = widget.value("position", Json::array({0, 0}));
    const Json anchor = widget.value("anchor", Json::array({defaultAnchor, defaultAnchor}));
    // Only the first factor is read and it serves both axes, so the places hold for evenly scaled
    // widgets.
    const float scale = parentScale * widget.value("scale", Json::array({1, 1}))[0].get<float>();
    const Size size = contentSize(widget);
    const float x = originX + position[0].get<float>() * parentScale;
    const float y = originY + position[1].get<float>() * parentScale;
    const float left = x - anchor[0].get<float>() * size.width * scale;
    const float bottom = y - anchor[1].get<float>() * size.height * scale;
    out.push_back({widget.value("name", ""), kind, left, bottom, left + size.width * scale,
                   bottom + size.height * scale, ancestors, &widget});
    ancestors.push_back(&widget);
    if (widget.contains("children")) {
        for (const Json& child : widget["children"]) {
            // Children count from the lower left corner of this widget, wherever its anchor is,
            // and take on its whole scale.
            place(child, left, bottom, scale, ancestors, out);
        }
    }
}

std::vector<Placed> placed(const std::string& file) {
    // Kept for the whole process because the returned widgets point into these documents; a
    // std::map does not move its values when others are added.
    static std::map<std::string, Json> documents;
    if (!documents.count(file)) {
        documents[file] = loadLayout(file);
    }
    std::vector<Placed> widgets;
    place(documents[file].at("root"), 0, 0, 1, {}, widgets);
    return widgets;
}

// Touching edges and overlaps of up to half a unit are let through, on either axis: a right edge
// at 100 clears a left edge at 99.5 but not one at 99.
bool overlaps(const Placed& a, const Placed& b) {
    return std::min(a.right, b.right) > std::max(a.left, b.left) + 0.5f &&
           std::min(a.top, b.top) > std::max(a.bottom, b.bottom) + 0.5f;
}

// Tells whether a holds b at any depth. A widget added without JSON has a null pointer, which is
// in no list of ancestors.
bool isAncestor(const Placed& a, const Placed& b) {
    return std::find(b.ancestors.begin(), b.ancestors.end(), a.widget) != b.ancestors.end();
}

// Panels only group and tint; what is drawn over what is the pictures, texts and bars.
void expectNothingCovered(const std::vector<Placed>& widgets) {
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        // Starting after i takes each pair once and never sets a widget against itself.
        for (std::size_t j = i + 1; j < widgets.size(); ++j) {
            const Placed& a = widgets[i];
            const Placed& b = widgets[j];
            // A button may lie on the picture that holds it, so a widget and its ancestors are not
            // compared; siblings are.
            if (a.kind == "panel" || b.kind == "panel" || isAncestor(a, b) || isAncestor(b, a)) {
                continue;
            }
            EXPECT_FALSE(overlaps(a, b)) << "\"" << a.name << "\" and \"" << b.name << "\" overlap";
        }
    }
}

TEST(LayoutTest, EveryScreenFindsItsTaggedWidgets) {
    for (const baked::ScreenWidgets& screen : baked::screenWidgets()) {
        SCOPED_TRACE(screen.file);
        const Json document = loadLayout(screen.file);
        ASSERT_FALSE(document.is_discarded());
        EXPECT_EQ(document.value("format", ""), "tavoline-ui");
        EXPECT_EQ(document.value("version", 0), 1);
        std::multimap<int, std::pair<Json, std::vector<int>>> tagged;
        findTagged(document.at("root"), {}, tagged);
        for (const baked::TaggedWidget& wanted : screen.widgets) {
            SCOPED_TRACE("tag " + std::to_string(wanted.tag));
            // Stops here on a missing or repeated tag, because the find below needs exactly one
            // entry to be sure of its widget.
            ASSERT_EQ(tagged.count(wanted.tag), 1u);
            const auto& [widget, ancestors] = tagged.find(wanted.tag)->second;
            if (wanted.kind != baked::WidgetKind::Any) {
                EXPECT_EQ(widget.at("kind").get<std::string>(), baked::kindName(wanted.kind));
            }
            // Zero asks for nothing; otherwise the tag may belong to an ancestor at any depth, not
            // just the parent.
            if (wanted.insideTag != 0) {
                EXPECT_NE(std::find(ancestors.begin(), ancestors.end(), wanted.insideTag), ancestors.end());
            }
        }
    }
}

TEST(LayoutTest, EveryNamedPictureIsBakedAndEveryTextFitsItsStrip) {
    for (const baked::ScreenWidgets& screen : baked::screenWidgets()) {
        SCOPED_TRACE(screen.file);
        for (const Placed& widget : placed(screen.file)) {
            SCOPED_TRACE(widget.name);
            const Json& json = *widget.widget;
            for (const char* field : {"image", "normal", "pressed", "disabled", "bar", "charMap"}) {
                if (json.contains(field)) {
                    // pictureSize gives a width of 0 for a picture that cannot be loaded, so this
                    // is the check that it was baked.
                    EXPECT_GT(pictureSize(json[field]).width, 0) << json[field];
                }
            }
            if (widget.kind == "text") {
                const Size strip = pictureSize(json.at("charMap"));
                const int glyphWidth = json["glyphSize"][0];
                // The strip is a single row of glyphs: as high as one glyph, and a whole number of
                // glyphs wide.
                EXPECT_EQ(strip.height, json["glyphSize"][1].get<float>());
                ASSERT_EQ(static_cast<int>(strip.width) % glyphWidth, 0);
                const char first = json["firstChar"].get<std::string>().at(0);
                for (char c : json["text"].get<std::string>()) {
                    EXPECT_GE(c, first);
                    // A strip 120 wide with glyphs of 12 holds ten characters: from '0' on, '9'
                    // still fits and ':' does not.
                    EXPECT_LT(c, first + static_cast<int>(strip.width) / glyphWidth);
                }
            }
        }
    }
}

// A layout gives each button and each picture that holds widgets its size, so that they keep their place
// when the picture is lost; the size is the picture's own.
TEST(LayoutTest, EveryButtonAndHoldingPictureHasItsPicturesSize) {
    for (const baked::ScreenWidgets& screen : baked::screenWidgets()) {
        SCOPED_TRACE(screen.file);
        for (const Placed& widget : placed(screen.file)) {
            const Json& json = *widget.widget;
            const bool holds = widget.kind == "image" && json.contains("children");
            if (widget.kind != "button" && !holds) {
                continue;
            }
            SCOPED_TRACE(widget.name);
            // Must stop here when it fails, since the lookups of size below need the key to exist.
            ASSERT_TRUE(json.contains("size"));
            // A button is measured by its normal picture; the pressed and disabled ones are not
            // compared.
            const Size picture = pictureSize(json.at(widget.kind == "button" ? "normal" : "image"));
            EXPECT_EQ(json["size"][0].get<float>(), picture.width);
            EXPECT_EQ(json["size"][1].get<float>(), picture.height);
        }
    }
}

// The origin is the lower left corner and the borders count as inside, so a button from 0 to 960
// would pass.
TEST(LayoutTest, ButtonsLieOnTheDesignScreen) {
    for (const baked::ScreenWidgets& screen : baked::screenWidgets()) {
        SCOPED_TRACE(screen.file);
        for (const Placed& widget : placed(screen.file)) {
            if (widget.kind == "button") {
                SCOPED_TRACE(widget.name);
                EXPECT_GE(widget.left, 0);
                EXPECT_GE(widget.bottom, 0);
                EXPECT_LE(widget.right, SCREEN_WIDTH);
                EXPECT_LE(widget.top, SCREEN_HEIGHT);
            }
        }
    }
}

// A quick second tap on a button that opens the next dialog lands on that dialog: it must not find a
// button there that leaves the run. Giving up opens the result dialog, all of whose buttons leave it.
TEST(LayoutTest, NoButtonOfTheNextDialogLiesUnderTheOneThatOpenedIt) {
    // How far a second tap may land from the first: about a fingertip.
    const float slip = 20;
    struct Case {
        const char* dialog;
        const char* button;
        const char* nextDialog;
    };
    const Case cases[] = {{"reviveLayer.json", "give up", "OverUI.json"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dialog) + " " + c.button);
        const std::vector<Placed> widgets = placed(c.dialog);
        const auto opener =
            std::find_if(widgets.begin(), widgets.end(), [&](const Placed& p) { return p.name == c.button; });
        ASSERT_NE(opener, widgets.end());
        // A copy of the button grown by the slip on each side: 100..200 becomes 80..220. With the
        // tolerance of overlaps(), a button beside it at the same height passes from 219.5 on and
        // fails at 219.
        Placed reach = *opener;
        reach.left -= slip;
        reach.bottom -= slip;
        reach.right += slip;
        reach.top += slip;
        // Both dialogs are placed from the same origin at scale 1, so their coordinates can be
        // compared directly.
        for (const Placed& next : placed(c.nextDialog)) {
            if (next.kind == "button") {
                EXPECT_FALSE(overlaps(reach, next))
                    << "\"" << next.name << "\" at " << next.left << ".." << next.right << " x "
                    << next.bottom << ".." << next.top << ", under " << opener->left << ".." << opener->right
                    << " x " << opener->bottom << ".." << opener->top;
            }
        }
    }
}

// The front-end screens show the frame of bgLayer.json over their own layout; the cover adds its big start
// and exit buttons in code, where the layout keeps clear of them. The frame's settings strip opens on the
// top row, over nothing of the screen's: no button, no picture (the cover's title, the shop's panel).
TEST(LayoutTest, NothingCoversAnythingElse) {
    // These dialogs are checked by themselves, without the frame of bgLayer.json.
    for (const char* dialog : {"PauseUI.json", "reviveLayer.json", "OverUI.json"}) {
        SCOPED_TRACE(dialog);
        expectNothingCovered(placed(dialog));
    }
    const std::vector<Placed> frame = placed("bgLayer.json");
    const auto strip =
        std::find_if(frame.begin(), frame.end(), [](const Placed& p) { return p.name == "settings panel"; });
    ASSERT_NE(strip, frame.end());
    const auto inStrip = [&strip](const Placed& widget) { return isAncestor(*strip, widget); };
    for (const char* screen : {"CoverUI.json", "shopLayer.json", "HelpUI.json", "RankListUI.json"}) {
        SCOPED_TRACE(screen);
        std::vector<Placed> widgets;
        // Leaves out what the strip holds but keeps the strip itself. It must be of kind panel, or
        // the last loop would find it overlapping itself.
        std::copy_if(frame.begin(), frame.end(), std::back_inserter(widgets),
                     [&inStrip](const Placed& widget) { return !inStrip(widget); });
        const std::vector<Placed> own = placed(screen);
        widgets.insert(widgets.end(), own.begin(), own.end());
        if (std::string(screen) == "CoverUI.json") {
            const Size start = pictureSize("ui/story/bt_button.png");
            // Centred on (480, 220), the middle of the screen's width. Having no ancestors, it is
            // compared with every widget that is not a panel.
            widgets.push_back({"big start",
                               "button",
                               480 - start.width / 2,
                               220 - start.height / 2,
                               480 + start.width / 2,
                               220 + start.height / 2,
                               {},
                               nullptr});
            // The layout must hold a widget named "shop": the middle of its height is where the
            // exit button is centred.
            const Placed shop =
                *std::find_if(own.begin(), own.end(), [](const Placed& p) { return p.name == "shop"; });
            const Size exit = pictureSize("comm/exit.dravk");
            const float exitY = (shop.bottom + shop.top) / 2;
            // Drawn at 0.4 of the picture's size around a centre one third of its width from the
            // left edge: a picture 150 wide spans 20..80.
            widgets.push_back({"exit",
                               "button",
                               exit.width / 3 - exit.width * 0.2f,
                               exitY - exit.height * 0.2f,
                               exit.width / 3 + exit.width * 0.2f,
                               exitY + exit.height * 0.2f,
                               {},
                               nullptr});
        }
        expectNothingCovered(widgets);
        for (const Placed& widget : widgets) {
            if (widget.kind != "panel") {
                EXPECT_FALSE(overlaps(*strip, widget))
                    << "the settings strip covers \"" << widget.name << "\"";
            }
        }
    }
}

} // namespace
