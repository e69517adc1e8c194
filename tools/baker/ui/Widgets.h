// The building blocks of the front end's pictures: buttons with words, panels with a title ribbon,
// round badges and free-standing words, all in the palette of UiStyle.
#pragma once

#include "tools/baker/ui/UiStyle.h"

#include <string>

namespace baker::ui {

enum class ButtonState { Normal, Pressed, Disabled };

// A rounded, glossy button with a raised lip; pressed, it sits lower and darker; disabled, it is gray.
art::Picture drawButton(const std::string& words, Hue hue, int width, int height,
                        ButtonState state = ButtonState::Normal);
// The same look on a disc.
art::Picture drawRoundButton(const std::string& words, Hue hue, int diameter,
                             ButtonState state = ButtonState::Normal);
// A cream panel with a coloured ribbon across its top carrying the title; an empty title draws no ribbon.
art::Picture drawPanel(const std::string& title, Hue hue, int width, int height);
int panelRibbonHeight(int panelHeight);
// A coloured disc with an outline, for counts laid over it.
art::Picture drawBadge(Hue hue, int diameter);
// Words broken into lines to fit `maxWidth`, in the given style.
art::Picture drawWords(const std::string& words, const TextStyle& style, int maxWidth = 100000);
// Words on a rounded ribbon of the given hue, the size of the picture fixed.
art::Picture drawTag(const std::string& words, Hue hue, int width, int height);

} // namespace baker::ui
