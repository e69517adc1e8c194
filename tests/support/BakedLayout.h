#pragma once
// Where the baked assets put things on a 960 x 540 screen, so that scripted taps aim at a button's centre
// the way a player would, whatever the layouts and pictures of the current bake are.

#include "engine/backends/SdlImageLoader.h"
#include "engine/core/Geometry.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

namespace testsupport {

inline std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The pixel size of a picture of the assets folder; nothing when it cannot be read.
inline std::optional<eng::Size> pictureSize(const std::filesystem::path& assets, const std::string& file) {
    const std::optional<eng::Image> image = eng::SdlImageLoader().decode(readBytes(assets / file));
    if (!image) {
        return std::nullopt;
    }
    return eng::Size{static_cast<float>(image->width), static_cast<float>(image->height)};
}

namespace detail {

// A widget's content size as the layout loader gives it: its own size, else its picture's.
inline eng::Size widgetSize(const std::filesystem::path& assets, const nlohmann::json& widget) {
    if (widget.contains("size")) {
        return {widget["size"][0].get<float>(), widget["size"][1].get<float>()};
    }
    const char* pictureKey = widget["kind"] == "button" ? "normal" : "image";
    if (widget.contains(pictureKey)) {
        return pictureSize(assets, widget[pictureKey].get<std::string>()).value_or(eng::Size{});
    }
    return {};
}

inline std::optional<eng::Vec2> findCentre(const std::filesystem::path& assets, const nlohmann::json& widget,
                                           int tag, eng::Vec2 parentCorner) {
    const std::string kind = widget["kind"];
    const bool cornerAnchored = kind == "panel" || kind == "pageView" || kind == "listView";
    const nlohmann::json anchor =
        widget.value("anchor", cornerAnchored ? nlohmann::json{0.0, 0.0} : nlohmann::json{0.5, 0.5});
    const nlohmann::json position = widget.value("position", nlohmann::json{0.0, 0.0});
    const eng::Size size = widgetSize(assets, widget);
    const eng::Vec2 corner{parentCorner.x + position[0].get<float>() - anchor[0].get<float>() * size.width,
                           parentCorner.y + position[1].get<float>() - anchor[1].get<float>() * size.height};
    if (widget["tag"] == tag) {
        return eng::Vec2{corner.x + size.width / 2, corner.y + size.height / 2};
    }
    for (const nlohmann::json& child : widget.value("children", nlohmann::json::array())) {
        if (std::optional<eng::Vec2> found = findCentre(assets, child, tag, corner)) {
            return found;
        }
    }
    return std::nullopt;
}

} // namespace detail

// The screen centre of the widget `tag` of a baked layout (a dialog laid over the whole 960 x 540 screen,
// unscaled); nothing when the file or the tag is not there.
inline std::optional<eng::Vec2> widgetCentre(const std::filesystem::path& assets, const std::string& layout,
                                             int tag) {
    const nlohmann::json root = nlohmann::json::parse(readBytes(assets / layout), nullptr, false);
    if (root.is_discarded() || !root.contains("root")) {
        return std::nullopt;
    }
    return detail::findCentre(assets, root["root"], tag, {0, 0});
}

} // namespace testsupport
