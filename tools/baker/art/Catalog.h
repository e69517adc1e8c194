// The table of every picture the art module draws: its name, its size and how to draw it.
#pragma once

#include "tools/baker/art/Canvas.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace art {

// Where a frame stands in its animation.
struct Frame {
    int index = 0; // 0 for the first frame
    int count = 1;

    // 0 to 1 across the animation, with the last frame at 1: for animations that play once.
    float progress() const {
        return count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0;
    }
    // 0 up to (not including) 1: for loops, whose last frame leads back to the first.
    float phase() const { return static_cast<float>(index) / static_cast<float>(count); }
};

class Catalog {
public:
    using Draw = std::function<void(Canvas&)>;
    using DrawFrame = std::function<void(Canvas&, const Frame&)>;

    void add(const std::string& name, int width, int height, Draw draw);
    // One picture per number, named prefix + the number padded with zeros to `digits` + suffix.
    void addFrames(const std::string& prefix, const std::vector<int>& numbers, int digits,
                   const std::string& suffix, int width, int height, const DrawFrame& draw);
    // The same for the numbers first to last.
    void addFrames(const std::string& prefix, int first, int last, int digits, const std::string& suffix,
                   int width, int height, const DrawFrame& draw);

    std::vector<std::string> names() const { return _order; }
    Picture draw(const std::string& name) const;

private:
    struct Entry {
        int width;
        int height;
        Draw draw;
    };
    std::map<std::string, Entry> _entries;
    std::vector<std::string> _order;
};

} // namespace art
