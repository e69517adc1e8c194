/*
 * Maps picture names to a size and a drawing function, and runs that function on a new canvas only
 * when the picture is requested. Names are also kept in the order they were added.
 */
#include "tools/baker/art/Catalog.h"

#include <cassert>

namespace art {

void Catalog::add(const std::string& name, int width, int height, Draw draw) {
    // emplace keeps the first entry when a name repeats, and the name is then not listed again.
    const bool fresh = _entries.emplace(name, Entry{width, height, std::move(draw)}).second;
    assert(fresh && "a picture name is drawn twice");
    if (fresh)
        _order.push_back(name);
}

void Catalog::addFrames(const std::string& prefix, const std::vector<int>& numbers, int digits,
                        const std::string& suffix, int width, int height, const DrawFrame& draw) {
    const int count = static_cast<int>(numbers.size());
    for (int i = 0; i < count; ++i) {
        std::string number = std::to_string(numbers[static_cast<std::size_t>(i)]);
        // Pads with zeros only: 3 with two digits becomes "03", and longer numbers stay whole.
        if (static_cast<int>(number.size()) < digits)
            number.insert(0, static_cast<std::size_t>(digits) - number.size(), '0');
        // The index is the position in the list, not the number in the name.
        const Frame frame{i, count};
        // Captures copies, because the drawing runs long after this loop has ended.
        add(prefix + number + suffix, width, height, [draw, frame](Canvas& canvas) { draw(canvas, frame); });
    }
}

void Catalog::addFrames(const std::string& prefix, int first, int last, int digits, const std::string& suffix,
                        int width, int height, const DrawFrame& draw) {
    std::vector<int> numbers;
    for (int n = first; n <= last; ++n)
        numbers.push_back(n);
    addFrames(prefix, numbers, digits, suffix, width, height, draw);
}

Picture Catalog::draw(const std::string& name) const {
    const auto it = _entries.find(name);
    if (it == _entries.end())
        return {};
    Canvas canvas(it->second.width, it->second.height);
    it->second.draw(canvas);
    return canvas.picture();
}

} // namespace art
