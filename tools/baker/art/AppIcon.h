// The game's icon at any size in pixels: the heroine's head on a sky-to-meadow square. One drawing for
// every place that shows the game by its icon (a browser's home screen, a desktop's menus), scaled from
// shapes so each size is sharp. The square fills the picture and the head stays inside its middle 80 %,
// so a launcher that masks the icon to a circle or a rounded square keeps all of her.
#pragma once

#include "tools/baker/art/Art.h"

namespace art {

Picture drawAppIcon(int size);

} // namespace art
