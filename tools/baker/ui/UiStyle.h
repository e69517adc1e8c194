// The front end's look in one place: a bright cartoon palette with clean dark outlines, and the text
// styles every caption and button shares.
#pragma once

#include "tools/baker/draw/Canvas.h"
#include "tools/baker/draw/TextRenderer.h"

namespace baker::ui {

inline constexpr Color OUTLINE = {43, 30, 58};      // dark plum, the outline of everything
inline constexpr Color CREAM_TOP = {255, 249, 232}; // panel body
inline constexpr Color CREAM_BOTTOM = {250, 228, 184};
inline constexpr Color INK = {74, 46, 38};         // dark words on cream
inline constexpr Color GOLD_TOP = {255, 240, 130}; // digits and highlights
inline constexpr Color GOLD_BOTTOM = {255, 170, 40};
inline constexpr Color WHITE = {255, 255, 255};
inline constexpr Color SKY_TOP = {120, 205, 255}; // picture backgrounds of the help pages
inline constexpr Color SKY_BOTTOM = {210, 240, 255};

// The colour family of a button, ribbon or badge.
enum class Hue { Green, Orange, Blue, Purple, Red, Teal, Gold, Gray, Pink };

struct HueColors {
    Color light;
    Color dark;
};
HueColors hueColors(Hue hue);

inline constexpr int PANEL_OUTLINE = 5;
inline constexpr int BUTTON_OUTLINE = 4;

TextStyle buttonTextStyle(int size);
TextStyle titleTextStyle(int size);
TextStyle inkTextStyle(int size);     // dark words on a cream panel, no outline
TextStyle captionTextStyle(int size); // white words with a dark outline, over any background
TextStyle goldTextStyle(int size);    // gold words with a dark outline

} // namespace baker::ui
