#pragma once
// Plain-coloured pictures standing in for the game's art in tests: a name with a size, and frames named
// by a printf format over a range of numbers ("supermanrun%02d.png", 1 to 10).

#include "engine/core/Geometry.h"
#include "engine/render/Image.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace testsupport {

// Light grey, a little see-through: overlapping stand-ins show where they lie.
inline constexpr eng::Color4B STAND_IN_GREY{200, 200, 200, 200};

// A plain picture (a file, or a frame of a sheet) of that name and size, all of one colour.
struct StandInPicture {
    std::string name;
    int width;
    int height;
    eng::Color4B colour = STAND_IN_GREY;
};

inline eng::Image solidPicture(int width, int height, eng::Color4B colour = STAND_IN_GREY) {
    eng::Image image;
    image.width = width;
    image.height = height;
    const std::size_t bytes = static_cast<std::size_t>(width) * height * 4;
    image.rgba.resize(bytes);
    if (bytes == 0) {
        return image;
    }
    // One pixel written, then the filled part copied over the rest, doubling: test stand-ins run to
    // millions of pixels, and the tests' own code is not optimised.
    const std::uint8_t pixel[4] = {colour.r, colour.g, colour.b, colour.a};
    std::uint8_t* data = image.rgba.data();
    std::memcpy(data, pixel, sizeof pixel);
    for (std::size_t filled = sizeof pixel; filled < bytes; filled *= 2) {
        std::memcpy(data + filled, data, std::min(filled, bytes - filled));
    }
    return image;
}

// Appends the frames of `format` numbered first..last, each of that size.
inline void appendFrames(std::vector<StandInPicture>& frames, const char* format, int first, int last,
                         int width, int height) {
    for (int number = first; number <= last; ++number) {
        char name[64];
        std::snprintf(name, sizeof name, format, number);
        frames.push_back({name, width, height});
    }
}

} // namespace testsupport
