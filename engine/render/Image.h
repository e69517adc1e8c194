#pragma once
// A decoded picture: straight-alpha RGBA bytes, rows from the top.

#include "engine/core/Geometry.h"

#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace eng {

// Leaves fresh elements as they come from the heap: a decoder writes every byte of a picture, so zeroing
// the buffer first would only touch each of its pages twice. Elements given a value get it as usual.
template <class T> struct UninitialisedAllocator : std::allocator<T> {
    template <class U> struct rebind { using other = UninitialisedAllocator<U>; };
    UninitialisedAllocator() = default;
    template <class U> UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept {}

    template <class U> void construct(U* place) noexcept { ::new (static_cast<void*>(place)) U; }
    template <class U, class... Args> void construct(U* place, Args&&... args) {
        ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
    }
};

using PixelBytes = std::vector<std::uint8_t, UninitialisedAllocator<std::uint8_t>>;

// A picture's size in pixels, as its file's header gives it.
struct PictureSize {
    int width = 0;
    int height = 0;
};

struct Image {
    int width = 0;   // pixels
    int height = 0;  // pixels
    PixelBytes rgba; // width * height * 4 bytes, row 0 is the top row

    bool empty() const { return width <= 0 || height <= 0; }
    // x from the left, y from the top; both must lie inside the picture.
    Color4B pixelAt(int x, int y) const {
        const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

} // namespace eng
