/*
 * Turns a hue into a light and dark colour pair, and a size into a text style. The title, caption
 * and gold styles start from the button style and override a few fields, so a change there reaches
 * them too. The ink style starts from the defaults instead.
 */
#include "tools/baker/ui/UiStyle.h"

namespace baker::ui {

HueColors hueColors(Hue hue) {
    switch (hue) {
    case Hue::Green:
        return {{132, 224, 90}, {40, 158, 62}};
    case Hue::Orange:
        return {{255, 196, 84}, {240, 116, 34}};
    case Hue::Blue:
        return {{112, 196, 255}, {36, 110, 220}};
    case Hue::Purple:
        return {{196, 148, 255}, {118, 66, 204}};
    case Hue::Red:
        return {{255, 130, 118}, {212, 44, 58}};
    case Hue::Teal:
        return {{110, 236, 214}, {22, 160, 150}};
    case Hue::Gold:
        return {{255, 232, 110}, {232, 160, 20}};
    case Hue::Gray:
        return {{200, 198, 206}, {130, 126, 140}};
    case Hue::Pink:
        return {{255, 170, 214}, {226, 76, 150}};
    }
    // Reached only by a value outside the enumerators; with no default case, compilers can warn
    // when a new Hue is left out.
    return {WHITE, OUTLINE};
}

TextStyle buttonTextStyle(int size) {
    TextStyle style;
    style.size = size;
    style.top = WHITE;
    style.bottom = {255, 246, 214};
    style.outline = OUTLINE;
    // Size 28 gets an outline of 3, size 27 one of 2.
    style.outlineWidth = size >= 28 ? 3 : 2;
    style.shadowOffset = 2;
    return style;
}

TextStyle titleTextStyle(int size) {
    TextStyle style = buttonTextStyle(size);
    style.outlineWidth = size >= 40 ? 5 : 4;
    style.shadowOffset = 3;
    return style;
}

TextStyle inkTextStyle(int size) {
    TextStyle style;
    style.size = size;
    style.top = INK;
    style.bottom = INK;
    style.outlineWidth = 0;
    return style;
}

TextStyle captionTextStyle(int size) {
    TextStyle style = buttonTextStyle(size);
    // Fixed at 3, so captions below size 28 keep the heavier outline.
    style.outlineWidth = 3;
    return style;
}

TextStyle goldTextStyle(int size) {
    TextStyle style = buttonTextStyle(size);
    style.top = GOLD_TOP;
    style.bottom = GOLD_BOTTOM;
    return style;
}

} // namespace baker::ui
