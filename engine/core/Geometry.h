/*
 * Provides the plain value types that positions, extents, boxes and colours are passed around in,
 * with their arithmetic and tests done inline. A Rect joins a Vec2 corner to a Size, and its edge
 * getters derive the far sides on demand, so nothing cached can go stale when a field is changed
 * directly. Both overlap tests are built on those getters.
 */
#pragma once
// Value types of the design space: points, sizes, rectangles (origin bottom left) and colours.

#include <cstdint>

namespace eng {

struct Vec2 {
    float x = 0; // design units
    float y = 0; // design units

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    // Member by member with exact float comparison: two results that differ only by rounding are
    // unequal.
    constexpr bool operator==(const Vec2&) const = default;
};

struct Size {
    float width = 0;  // design units
    float height = 0; // design units

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(const Size&) const = default;
};

// Width and height are taken as not negative: with a negative width getMaxX() falls below
// getMinX(), and containsPoint() then rejects every point.
struct Rect {
    Vec2 origin; // bottom-left corner
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}

    constexpr float getMinX() const { return origin.x; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMidX() const { return origin.x + size.width / 2; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMaxY() const { return origin.y + size.height; }
    constexpr float getMidY() const { return origin.y + size.height / 2; }

    // All four edges count as inside, so neighbours share their border: Rect(0, 0, 10, 10) and
    // Rect(10, 0, 10, 10) both contain (10, 5).
    constexpr bool containsPoint(Vec2 p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    // Rectangles that only touch along an edge or at a corner count as overlapping.
    constexpr bool intersectsRect(const Rect& o) const {
        // Negates the four ways of lying strictly apart: wholly left, right, below or above.
        return !(getMaxX() < o.getMinX() || o.getMaxX() < getMinX() || getMaxY() < o.getMinY() ||
                 o.getMaxY() < getMinY());
    }
    constexpr bool operator==(const Rect&) const = default;
};

// Starts out white, and having no constructors it can be filled from a braced list, as the
// factories below do.
struct Color3B {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    constexpr bool operator==(const Color3B&) const = default;

    static constexpr Color3B white() { return {255, 255, 255}; }
    static constexpr Color3B black() { return {0, 0, 0}; }
    static constexpr Color3B red() { return {255, 0, 0}; }
    static constexpr Color3B blue() { return {0, 0, 255}; }
};

struct Color4B {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
    constexpr bool operator==(const Color4B&) const = default;
};

} // namespace eng
