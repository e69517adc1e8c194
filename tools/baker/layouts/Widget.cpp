/*
 * Builds a tree of widgets and turns it into JSON. The factories fill in what each kind needs, and
 * the chained setters add to or replace those fields in the same object. Children are kept apart
 * from the fields and joined to them only on writing.
 */
#include "tools/baker/layouts/Widget.h"

namespace baker::layout {

Widget::Widget(std::string kind, std::string name, int tag) {
    // The ordered JSON type keeps insertion order, so these three lead every widget's output.
    _fields["kind"] = std::move(kind);
    _fields["name"] = std::move(name);
    _fields["tag"] = tag;
}

Widget Widget::panel(std::string name, int tag, float width, float height) {
    Widget widget("panel", std::move(name), tag);
    // A braced list of numbers becomes a JSON array, here width then height.
    widget._fields["size"] = {width, height};
    return widget;
}

Widget Widget::image(std::string name, int tag, std::string picture) {
    Widget widget("image", std::move(name), tag);
    widget._fields["image"] = std::move(picture);
    return widget;
}

Widget Widget::image(std::string name, int tag, const ui::PanelArt& panel) {
    // sized() returns a reference to the temporary, so the move spares a copy of the whole widget.
    return std::move(image(std::move(name), tag, panel.name).sized(panel.width, panel.height));
}

// A button keeps its size without its picture: taps and the focus still find it where it belongs.
Widget Widget::button(std::string name, int tag, const ui::ButtonArt& art) {
    Widget widget("button", std::move(name), tag);
    widget.sized(art.width, art.height);
    widget._fields["normal"] = art.normal;
    // A missing picture leaves its key out, and collectPictures tests for the key before reading a
    // string.
    if (art.pressed != nullptr) {
        widget._fields["pressed"] = art.pressed;
    }
    if (art.disabled != nullptr) {
        widget._fields["disabled"] = art.disabled;
    }
    return widget;
}

Widget Widget::text(std::string name, int tag, std::string initial, const ui::GlyphStripArt& strip) {
    Widget widget("text", std::move(name), tag);
    widget._fields["text"] = std::move(initial);
    widget._fields["charMap"] = strip.name;
    widget._fields["glyphSize"] = {strip.glyphWidth, strip.glyphHeight};
    // Made a string because a bare char would be stored as a number.
    widget._fields["firstChar"] = std::string(1, strip.characters[0]);
    return widget;
}

Widget Widget::loadingBar(std::string name, int tag, const ui::BarArt& bar) {
    Widget widget("loadingBar", std::move(name), tag);
    widget._fields["bar"] = bar.name;
    widget._fields["percent"] = 0;
    widget._fields["direction"] = "leftToRight";
    return widget;
}

Widget& Widget::at(float x, float y) {
    _fields["position"] = {x, y};
    return *this;
}

Widget& Widget::sized(float width, float height) {
    _fields["size"] = {width, height};
    return *this;
}

Widget& Widget::anchor(float x, float y) {
    _fields["anchor"] = {x, y};
    return *this;
}

Widget& Widget::scale(float factor) {
    // One factor serves both axes: 0.8 is written as a pair of 0.8s.
    _fields["scale"] = {factor, factor};
    return *this;
}

Widget& Widget::hidden() {
    _fields["visible"] = false;
    return *this;
}

Widget& Widget::fill(Color color) {
    _fields["color"] = {color.r, color.g, color.b, color.a};
    return *this;
}

Widget& Widget::child(Widget widget) {
    // The child is held by value, so finish it before adding it. Returning the parent makes
    // chained calls add siblings.
    _children.push_back(std::move(widget));
    return *this;
}

Json Widget::toJson() const {
    // Working on a copy leaves the widget unchanged, so it can be written again. A widget without
    // children gets no "children" key.
    Json json = _fields;
    if (!_children.empty()) {
        Json children = Json::array();
        for (const Widget& c : _children) {
            children.push_back(c.toJson());
        }
        json["children"] = std::move(children);
    }
    return json;
}

Json layoutDocument(const Widget& root) {
    Json document;
    document["format"] = "tavoline-ui";
    document["version"] = 1;
    // layoutPictureNames starts its walk from this key.
    document["root"] = root.toJson();
    return document;
}

} // namespace baker::layout
