// One widget of a UI description file, built up in code and written out as the file's JSON. Positions
// are design units from the parent's bottom-left content corner; see engine/ui/LAYOUT_FORMAT.md.
#pragma once

#include "tools/baker/ui/UiCatalog.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace baker::layout {

using Json = nlohmann::ordered_json;

class Widget {
public:
    static Widget panel(std::string name, int tag, float width, float height);
    static Widget image(std::string name, int tag, std::string picture);
    // A panel's picture with the panel's size, which places what it holds even when the picture is lost.
    static Widget image(std::string name, int tag, const ui::PanelArt& panel);
    static Widget button(std::string name, int tag, const ui::ButtonArt& art);
    static Widget text(std::string name, int tag, std::string initial, const ui::GlyphStripArt& strip);
    static Widget loadingBar(std::string name, int tag, const ui::BarArt& bar);

    Widget& at(float x, float y);
    // The content size the loader gives the widget whatever its picture turns out to be; that of the
    // picture it is drawn with.
    Widget& sized(float width, float height);
    Widget& anchor(float x, float y);
    Widget& scale(float factor);
    Widget& hidden();
    Widget& fill(Color color);
    Widget& child(Widget widget);

    Json toJson() const;

private:
    Widget(std::string kind, std::string name, int tag);

    Json _fields;
    std::vector<Widget> _children;
};

// The whole file: format header and root widget.
Json layoutDocument(const Widget& root);

} // namespace baker::layout
