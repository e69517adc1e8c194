// Straight (not premultiplied) colours with channels from 0 to 1.
#pragma once

#include <cstdint>

namespace art {

struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    // 0xRRGGBB, opaque.
    static constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
        return {((rgb >> 16) & 0xff) / 255.f, ((rgb >> 8) & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
    }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color mix(Color o, float t) const {
        return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
    }
    // Towards white (t > 0) or black (t < 0) by |t|, keeping the alpha.
    constexpr Color shade(float t) const {
        const Color towards = t > 0 ? Color{1, 1, 1, a} : Color{0, 0, 0, a};
        return mix(towards, t > 0 ? t : -t);
    }
};

} // namespace art
