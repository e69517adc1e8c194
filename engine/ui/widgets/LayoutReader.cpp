/*
 * Turns a JSON text into a tree of widgets. The builder goes depth first: for each description it
 * makes the widget of the named kind, sets the fields that all kinds share, then builds and
 * attaches the children. The first problem is stored as a message and passed up as null or false
 * through each level, so the caller gets a whole tree or null, never a part of one. Problems in
 * the descriptions are logged once, at the end, with the file's name.
 */
#include "engine/ui/widgets/LayoutReader.h"

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/ui/Focusable.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ImageView.h"
#include "engine/ui/widgets/Layout.h"
#include "engine/ui/widgets/ListView.h"
#include "engine/ui/widgets/LoadingBar.h"
#include "engine/ui/widgets/PageView.h"
#include "engine/ui/widgets/TextAtlas.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

namespace eng::ui {

namespace {

using Json = nlohmann::json;

// Deeper trees than this are refused: no screen nests so deep, and building them would recurse as deep.
constexpr int MAX_DEPTH = 64;
// Glyphs of a character-atlas text are at most this many units on a side.
constexpr float MAX_GLYPH_SIZE = 4096;

// The parser stores non-negative integers as unsigned, so these are compared as unsigned:
// 18446744073709551615 read as a signed 64-bit value would turn into -1 and pass for an int. That
// branch skips `lowest`, so callers must pass a `lowest` of zero or less and a `highest` of zero
// or more. A number written with a fraction, such as 3.0, is refused.
bool isIntegerWithin(const Json& value, std::int64_t lowest, std::int64_t highest) {
    if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(highest);
    }
    return value.is_number_integer() && value.get<std::int64_t>() >= lowest &&
           value.get<std::int64_t>() <= highest;
}

// A number that converts to a float without overflow.
bool isFloat(const Json& value) {
    // The value is checked as a double, before it is narrowed: 1e39 is a fine double but lies
    // above the largest float, about 3.4e38, and is refused.
    return value.is_number() && std::isfinite(value.get<double>()) &&
           std::fabs(value.get<double>()) <= std::numeric_limits<float>::max();
}

// Reads one widget description after another; the first problem found stops the whole file.
class TreeBuilder {
public:
    // The root counts as depth 1, and its path \"root\" starts the paths of all the widgets below
    // it.
    RefPtr<Widget> build(const Json& document) {
        if (!document.is_object() || !document.contains("root") || !document["root"].is_object()) {
            _error = "no root widget";
            return nullptr;
        }
        return buildWidget(document["root"], "root", 1);
    }
    const std::string& error() const { return _error; }

private:
    // Names a widget in log lines: its name when it has one, else its path of indices from the root.
    struct Description {
        // Borrowed from the parsed document, which must outlive the description.
        const Json& json;
        std::string label;
    };

    RefPtr<Widget> buildWidget(const Json& json, const std::string& path, int depth);
    RefPtr<Widget> makeKind(const std::string& kind, const Description& description);
    RefPtr<Widget> makeImage(const Description& description);
    RefPtr<Widget> makeButton(const Description& description);
    RefPtr<Widget> makeText(const Description& description);
    RefPtr<Widget> makeLoadingBar(const Description& description);
    RefPtr<Widget> makePanel(const Description& description);
    bool applyCommonFields(Widget& widget, const std::string& kind, const Description& description);
    bool addChildren(Widget& widget, const Description& description, const std::string& path, int depth);

    // Returns false so that a reader can record the problem and give up in one statement. A later
    // call would overwrite the message, so callers must stop at the first failure.
    bool fail(const Description& description, const std::string& message) {
        _error = "widget " + description.label + ": " + message;
        return false;
    }
    // Each reader leaves `out` alone when the field is absent; false (the error recorded) when a required
    // field is absent or any field has the wrong type.
    template <class T, class IsType>
    bool readScalar(const Description& description, const char* key, bool required, T& out, IsType isType,
                    const char* expected);
    bool readString(const Description& description, const char* key, bool required, std::string& out);
    bool readInt(const Description& description, const char* key, bool required, int& out);
    bool readNumber(const Description& description, const char* key, bool required, float& out);
    bool readBool(const Description& description, const char* key, bool required, bool& out);
    bool readPair(const Description& description, const char* key, bool required, Vec2& out);
    bool readColor(const Description& description, const char* key, std::optional<Color4B>& out);
    // Returns false for an absent field whether or not it was required, and records an error just
    // in the required case. Callers therefore turn a false into their own result with `!required`.
    bool present(const Description& description, const char* key, bool required) {
        if (description.json.contains(key)) {
            return true;
        }
        if (required) {
            fail(description, std::string("required field \"") + key + "\" is missing");
        }
        return false;
    }
    bool wrongType(const Description& description, const char* key, const char* expected) {
        return fail(description, std::string("field \"") + key + "\" should be " + expected);
    }

    // The message of the failure that stopped the build, without the file's name, which the caller
    // adds when it logs.
    std::string _error;
};

template <class T, class IsType>
bool TreeBuilder::readScalar(const Description& description, const char* key, bool required, T& out,
                             IsType isType, const char* expected) {
    // An absent optional field is a success that leaves `out` at the default the caller put there;
    // an absent required one fails with the error already recorded.
    if (!present(description, key, required)) {
        return !required;
    }
    const Json& value = description.json[key];
    // The type is tested before the conversion, because get() throws on a value of the wrong type
    // and, for numbers, converts without a range check.
    if (!isType(value)) {
        return wrongType(description, key, expected);
    }
    out = value.template get<T>();
    return true;
}

bool TreeBuilder::readString(const Description& description, const char* key, bool required,
                             std::string& out) {
    return readScalar(
        description, key, required, out, [](const Json& value) { return value.is_string(); }, "text");
}

bool TreeBuilder::readInt(const Description& description, const char* key, bool required, int& out) {
    return readScalar(
        description, key, required, out,
        [](const Json& value) { return isIntegerWithin(value, INT_MIN, INT_MAX); }, "an integer within int");
}

bool TreeBuilder::readNumber(const Description& description, const char* key, bool required, float& out) {
    return readScalar(description, key, required, out, isFloat, "a number within float");
}

bool TreeBuilder::readBool(const Description& description, const char* key, bool required, bool& out) {
    return readScalar(
        description, key, required, out, [](const Json& value) { return value.is_boolean(); },
        "true or false");
}

bool TreeBuilder::readPair(const Description& description, const char* key, bool required, Vec2& out) {
    if (!present(description, key, required)) {
        return !required;
    }
    const Json& value = description.json[key];
    // The order matters: the array and its length are checked before the elements are indexed, so
    // a short array or a plain number is reported as a wrong type.
    if (!value.is_array() || value.size() != 2 || !isFloat(value[0]) || !isFloat(value[1])) {
        return wrongType(description, key, "a pair of numbers within float");
    }
    out = Vec2(value[0].get<float>(), value[1].get<float>());
    return true;
}

// The optional stays empty when the field is absent, which lets the caller tell no colour from a
// fully transparent one such as [0, 0, 0, 0].
bool TreeBuilder::readColor(const Description& description, const char* key, std::optional<Color4B>& out) {
    if (!present(description, key, false)) {
        return true;
    }
    const Json& value = description.json[key];
    auto isChannel = [](const Json& c) { return isIntegerWithin(c, 0, 255); };
    if (!value.is_array() || value.size() != 4 || !std::all_of(value.begin(), value.end(), isChannel)) {
        return wrongType(description, key, "[r, g, b, a] of integers 0..255");
    }
    // The narrowing to a byte loses nothing, since each element was found to lie within 0..255
    // above.
    auto channel = [&value](int i) { return static_cast<std::uint8_t>(value[i].get<int>()); };
    out = Color4B{channel(0), channel(1), channel(2), channel(3)};
    return true;
}

// Builds one widget with everything under it, or returns null with the error recorded. It calls
// itself through addChildren(), one level deeper each time.
RefPtr<Widget> TreeBuilder::buildWidget(const Json& json, const std::string& path, int depth) {
    std::string name;
    Description description{json, path};
    // This must come before any field is read: the readers look up keys, which needs an object.
    if (!json.is_object()) {
        fail(description, "is not an object");
        return nullptr;
    }
    // With the root at depth 1, a widget at depth 64 is still built and one at 65 stops the file.
    // The test runs before the children are visited, which bounds the recursion.
    if (depth > MAX_DEPTH) {
        fail(description, "nests deeper than " + std::to_string(MAX_DEPTH) + " widgets");
        return nullptr;
    }
    if (!readString(description, "name", false, name)) {
        return nullptr;
    }
    if (!name.empty()) {
        // Until here errors name the widget by its path; from here on a named one is quoted by its
        // name. The path itself stays unchanged for the children.
        description.label = "\"" + name + "\"";
    }
    std::string kind;
    if (!readString(description, "kind", true, kind)) {
        return nullptr;
    }
    RefPtr<Widget> widget = makeKind(kind, description);
    // The steps rely on this order: making the widget loads its picture, whose size is the default
    // for the common fields, and the children join a parent that already has its size and
    // position.
    if (!widget || !applyCommonFields(*widget, kind, description) ||
        !addChildren(*widget, description, path, depth)) {
        return nullptr;
    }
    // Kinds that can't take the focus give null here and are passed over. A focusable widget
    // without a name gets an empty one.
    if (auto* focusable = dynamic_cast<Focusable*>(widget.get())) {
        focusable->setFocusName(name);
    }
    return widget;
}

// Each kind reads its own fields here; a page view and a list view have none beyond the common
// ones. Kind names must match exactly, case included.
RefPtr<Widget> TreeBuilder::makeKind(const std::string& kind, const Description& description) {
    if (kind == "panel") {
        return makePanel(description);
    }
    if (kind == "image") {
        return makeImage(description);
    }
    if (kind == "button") {
        return makeButton(description);
    }
    if (kind == "text") {
        return makeText(description);
    }
    if (kind == "loadingBar") {
        return makeLoadingBar(description);
    }
    if (kind == "pageView") {
        return RefPtr<Widget>(PageView::create());
    }
    if (kind == "listView") {
        return RefPtr<Widget>(ListView::create());
    }
    fail(description, "unknown kind \"" + kind + "\"");
    return nullptr;
}

RefPtr<Widget> TreeBuilder::makePanel(const Description& description) {
    std::optional<Color4B> color;
    if (!readColor(description, "color", color)) {
        return nullptr;
    }
    RefPtr<Layout> panel(Layout::create());
    // A panel without a colour gets no background.
    if (color) {
        panel->setBackgroundColor(*color);
    }
    return panel;
}

RefPtr<Widget> TreeBuilder::makeImage(const Description& description) {
    std::string file;
    if (!readString(description, "image", true, file)) {
        return nullptr;
    }
    // A missing \"image\" field stops the file, but a picture that can't be read does not: the
    // view is made blank and the build goes on.
    return RefPtr<Widget>(ImageView::create(file));
}

RefPtr<Widget> TreeBuilder::makeButton(const Description& description) {
    std::string normal;
    std::string pressed;
    std::string disabled;
    bool enabled = true;
    // All fields are read before the button is made, so a bad one leaves nothing to undo. Absent
    // pictures stay empty names, which clear those states.
    if (!readString(description, "normal", true, normal) ||
        !readString(description, "pressed", false, pressed) ||
        !readString(description, "disabled", false, disabled) ||
        !readBool(description, "enabled", false, enabled)) {
        return nullptr;
    }
    RefPtr<Button> button(Button::create(normal, pressed, disabled));
    button->setEnabled(enabled);
    return button;
}

RefPtr<Widget> TreeBuilder::makeText(const Description& description) {
    std::string text;
    std::string charMap;
    Vec2 glyphSize;
    std::string firstChar;
    if (!readString(description, "text", true, text) || !readString(description, "charMap", true, charMap) ||
        !readPair(description, "glyphSize", true, glyphSize) ||
        !readString(description, "firstChar", true, firstChar)) {
        return nullptr;
    }
    // The range is checked while the sides are still floats, because converting a float too large
    // for int is undefined. A fraction is then cut off: 12.7 becomes 12, while 0.5 is refused
    // rather than cut to zero.
    auto isGlyphSide = [](float side) { return side >= 1 && side <= MAX_GLYPH_SIZE; };
    if (!isGlyphSide(glyphSize.x) || !isGlyphSide(glyphSize.y)) {
        fail(description, "field \"glyphSize\" should be between 1 and 4096");
        return nullptr;
    }
    const int glyphWidth = static_cast<int>(glyphSize.x);
    const int glyphHeight = static_cast<int>(glyphSize.y);
    // The length is counted in bytes, so a character that takes several in UTF-8, such as an
    // accented letter, is refused along with an empty text.
    if (firstChar.size() != 1) {
        fail(description, "field \"firstChar\" should be one character");
        return nullptr;
    }
    return RefPtr<Widget>(TextAtlas::create(text, charMap, glyphWidth, glyphHeight, firstChar[0]));
}

RefPtr<Widget> TreeBuilder::makeLoadingBar(const Description& description) {
    std::string file;
    float percent = 0;
    std::string direction = "leftToRight";
    if (!readString(description, "bar", true, file) || !readNumber(description, "percent", false, percent) ||
        !readString(description, "direction", false, direction)) {
        return nullptr;
    }
    // Any other word is refused here, so the choice below can treat what is not leftToRight as
    // rightToLeft.
    if (direction != "leftToRight" && direction != "rightToLeft") {
        fail(description, "field \"direction\" should be leftToRight or rightToLeft");
        return nullptr;
    }
    RefPtr<LoadingBar> bar(LoadingBar::create(file, percent));
    bar->setDirection(direction == "leftToRight" ? LoadingBar::Direction::LeftToRight
                                                 : LoadingBar::Direction::RightToLeft);
    return bar;
}

// Reads the fields shared by all kinds into locals that start at their defaults, and changes the
// widget once all of them have been read. The tag is required for each widget, the size for
// containers only.
bool TreeBuilder::applyCommonFields(Widget& widget, const std::string& kind, const Description& description) {
    const bool container = kind == "panel" || kind == "pageView" || kind == "listView";
    int tag = Node::INVALID_TAG;
    Vec2 position;
    // Containers default to their bottom-left corner and other kinds to their centre, so the same
    // position means a different point for each.
    Vec2 anchor = container ? Vec2(0, 0) : Vec2(0.5f, 0.5f);
    // The default is the size the widget has now, so an image whose file gives no size keeps that
    // of its picture.
    Vec2 size(widget.getContentSize().width, widget.getContentSize().height);
    Vec2 scale(1, 1);
    bool visible = true;
    // Starts from what the kind set for itself: a button stays touchable unless the file says
    // otherwise.
    bool touchEnabled = widget.isTouchEnabled();
    int zOrder = 0;
    if (!readInt(description, "tag", true, tag) || !readPair(description, "position", false, position) ||
        !readPair(description, "anchor", false, anchor) || !readPair(description, "size", container, size) ||
        !readPair(description, "scale", false, scale) || !readBool(description, "visible", false, visible) ||
        !readBool(description, "touchEnabled", false, touchEnabled) ||
        !readInt(description, "zOrder", false, zOrder)) {
        return false;
    }
    widget.setTag(tag);
    widget.setContentSize(Size(size.x, size.y));
    widget.setAnchorPoint(anchor);
    widget.setPosition(position);
    widget.setScale(scale.x, scale.y);
    widget.setVisible(visible);
    widget.setTouchEnabled(touchEnabled);
    widget.setLocalZOrder(zOrder);
    return true;
}

bool TreeBuilder::addChildren(Widget& widget, const Description& description, const std::string& path,
                              int depth) {
    if (!present(description, "children", false)) {
        return true;
    }
    const Json& children = description.json["children"];
    if (!children.is_array()) {
        return wrongType(description, "children", "an array of widgets");
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        // The path counts from zero: \"root/2/0\" is the first child of the root's third child.
        const std::string childPath = path + "/" + std::to_string(i);
        RefPtr<Widget> child = buildWidget(children[i], childPath, depth + 1);
        // The error was recorded while the child was being built; adding another here would
        // overwrite it with a vaguer one.
        if (!child) {
            return false;
        }
        // A page view's children are its pages, a list view's its items.
        if (auto* pageView = dynamic_cast<PageView*>(&widget)) {
            // A child of another type gives null here and stops the file with an error that names
            // the child, not the page view.
            auto* page = dynamic_cast<Layout*>(child.get());
            if (!page) {
                return fail({children[i], childPath}, "a page of a pageView should be a panel");
            }
            pageView->addPage(page);
        } else if (auto* listView = dynamic_cast<ListView*>(&widget)) {
            listView->pushBackCustomItem(child.get());
        } else {
            // The z order set from the child's own description is read back and passed on, so the
            // file's value decides the drawing order among its siblings.
            widget.addChild(child.get(), child->getLocalZOrder());
        }
    }
    return true;
}

} // namespace

// Reads the file as an asset and leaves the rest to build(), which uses the name just for its log
// lines.
Widget* LayoutReader::load(const std::string& file) {
    const std::optional<std::string> text = FileUtils::readAsset(file);
    if (!text) {
        logError("UI file \"%s\": cannot be read", file.c_str());
        return nullptr;
    }
    return build(*text, file);
}

Widget* LayoutReader::build(std::string_view text, const std::string& file) {
    // The last argument turns exceptions off: a text that is not valid JSON comes back as a
    // discarded value, tested next, instead of throwing.
    const Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        logError("UI file \"%s\": not JSON", file.c_str());
        return nullptr;
    }
    TreeBuilder builder;
    // The local reference owns the tree while it is checked and handed over. The builder's message
    // is still there to log, since the builder lives until the function returns.
    RefPtr<Widget> root = builder.build(document);
    if (!root) {
        logError("UI file \"%s\": %s", file.c_str(), builder.error().c_str());
        return nullptr;
    }
    // Hand it back autoreleased, as every create() does.
    root->retain();
    // Balances the retain above, which keeps the tree alive when the local reference lets go on
    // return. A caller that wants to keep the tree must retain it or add it to a parent.
    root->autorelease();
    return root.get();
}

} // namespace eng::ui
