// The game's icon: the heroine's smiling head on a tile of sky over the meadow. It is drawn from shapes
// alone, so one drawing gives the pictures of every size a menu, a launcher or a browser asks for, and the
// scalable file.
#pragma once

#include "tools/baker/art/Art.h"
#include "tools/baker/art/ShapeSink.h"

#include <string>

namespace art {

// Draws the icon into the square from (0, 0) to (size, size) of the sink's coordinates.
void drawIcon(ShapeSink& sink, float size);

// The icon as a `size` x `size` picture.
Picture iconPicture(int size);
// The icon as an SVG document of `size` x `size` units.
std::string iconSvg(int size);

// The icon for a launcher that cuts it to a shape of its own (a web app's "maskable" icon): the land fills
// the whole square, and the head keeps inside the circle of 4/5 of the width about the middle, which every
// mask leaves whole.
void drawMaskableIcon(ShapeSink& sink, float size);
Picture maskableIconPicture(int size);

} // namespace art
