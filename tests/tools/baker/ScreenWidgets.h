// What each screen and dialog looks up in its UI description file, by tag: the contract between the
// game's code and the baked layouts. The baker's tests hold it against the files' text, the engine checks
// against the widget trees the engine builds from them.
#pragma once

#include <vector>

namespace baked {

enum class WidgetKind { Any, Panel, Image, Button, Text, LoadingBar };

// The kind's name in a UI description file; null for Any.
inline const char* kindName(WidgetKind kind) {
    switch (kind) {
    case WidgetKind::Panel:
        return "panel";
    case WidgetKind::Image:
        return "image";
    case WidgetKind::Button:
        return "button";
    case WidgetKind::Text:
        return "text";
    case WidgetKind::LoadingBar:
        return "loadingBar";
    case WidgetKind::Any:
        break;
    }
    return nullptr;
}

struct TaggedWidget {
    int tag;
    WidgetKind kind;
    int insideTag; // the widget lies somewhere under this tag; 0 for anywhere under the root
};

struct ScreenWidgets {
    const char* file;
    std::vector<TaggedWidget> widgets;
};

inline const std::vector<ScreenWidgets>& screenWidgets() {
    using enum WidgetKind;
    static const std::vector<ScreenWidgets> screens = {
        {"PauseUI.json", {{1, Image, 0}, {901, Button, 1}, {902, Button, 1}, {903, Button, 1}}},
        {"reviveLayer.json",
         {{38, Image, 0},
          {921, Button, 38},
          {922, Button, 38},
          {923, Image, 38},
          {313, Image, 38},
          {314, Text, 38},
          {302, Text, 38}}},
        {"OverUI.json",
         {{1, Image, 0},
          {202, Button, 1},
          {918, Button, 1},
          {203, Button, 1},
          {911, Text, 1},
          {3, Any, 1},
          {912, Text, 3},
          {913, Text, 3},
          {302, Text, 1},
          {914, LoadingBar, 1},
          {915, Image, 1},
          {916, Image, 1}}},
        {"bgLayer.json",
         {{101, Button, 0},
          {102, Button, 0},
          {111, Any, 0},
          {103, Button, 111},
          {108, Button, 111},
          {104, Button, 111},
          {105, Button, 111}}},
        {"CoverUI.json", {{202, Button, 0}, {201, Button, 0}}},
        {"shopLayer.json",
         {{22, Image, 0},
          {304, Button, 22},
          {308, Button, 22},
          {312, Button, 22},
          {315, Button, 22},
          {302, Text, 22},
          {305, Image, 22},
          {309, Image, 22},
          {313, Image, 22},
          {306, Text, 305},
          {310, Text, 309},
          {314, Text, 313}}},
        // The help screen puts its page view and its dots into these two panels.
        {"HelpUI.json",
         {{703, Button, 0}, {704, Button, 0}, {705, Button, 0}, {702, Panel, 0}, {706, Panel, 0}}},
        // The rank list puts its list view of rows into the panel and shows the hint while it is empty.
        {"RankListUI.json", {{801, Panel, 0}, {802, Image, 0}}},
    };
    return screens;
}

} // namespace baked
