// The game's pictures drawn from shapes: characters, monsters, effects, scenery and HUD pieces.
// Every picture is drawn on demand by name, deterministically (the same bytes on every run).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace art {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // straight RGBA, row 0 at the top
};

std::vector<std::string> pictureNames();      // every name the art module draws
Picture drawPicture(const std::string& name); // empty Picture for a name it does not know

} // namespace art
