// Chunky capital letters built from strokes, for the few pictures whose words are part of the art.
#pragma once

#include "tools/baker/art/Canvas.h"

#include <string>

namespace art {

// Draws `text` (capitals and spaces) centred on `centre`, letters `height` tall, filled with `paint`
// over a dark rim. Letters it does not know are left as gaps.
void drawLettering(Canvas& canvas, const std::string& text, Vec2 centre, float height, const Paint& paint);

} // namespace art
