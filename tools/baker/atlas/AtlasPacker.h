// Packs the frames of one atlas into a single sheet picture: shelves of frames sorted by height, on the
// narrowest power-of-two width that gives the smallest sheet. Frames are never rotated or trimmed, and
// each is ringed by a copy of its own edge pixels so that filtering at its border samples no neighbour.
#pragma once

#include "tools/baker/art/Art.h"

#include <string>
#include <vector>

namespace baker {

struct AtlasFrame {
    std::string name;
    const art::Picture* picture = nullptr; // borrowed for the call of packAtlas
};

struct PlacedFrame {
    std::string name;
    int x = 0; // top-left corner in the sheet, y down
    int y = 0;
    int width = 0;
    int height = 0;
};

struct PackedAtlas {
    art::Picture sheet;
    std::vector<PlacedFrame> frames; // in the order they were given
};

// Fails (empty sheet) only when a frame is wider than the largest sheet.
PackedAtlas packAtlas(const std::vector<AtlasFrame>& frames);

} // namespace baker
