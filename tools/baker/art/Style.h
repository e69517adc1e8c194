// The house look shared by every picture: the ink of the outlines, how they are drawn, and small
// drawing helpers that many pictures use.
#pragma once

#include "tools/baker/art/Canvas.h"

#include <cstdint>
#include <initializer_list>
#include <utility>

namespace art {

constexpr Color INK = Color::hex(0x2a1b33); // the dark of every outline
constexpr float LINE = 1.6f;                // outline width of a character's parts, in pixels at scale 1

// A part filled over its dark outline.
inline void inked(ShapeSink& canvas, const Path& path, const Paint& paint, float line = LINE) {
    canvas.outlined(path, paint, line, INK);
}

// Several touching parts that share one outline around their union: the seams between them stay clean.
inline void inkedParts(ShapeSink& canvas, std::initializer_list<std::pair<Path, Paint>> parts,
                       float line = LINE) {
    Path all;
    for (const auto& part : parts)
        all.add(part.first);
    canvas.stroke(all, line * 2, INK);
    for (const auto& part : parts)
        canvas.fill(part.first, part.second);
}

// A soft round glow fading to nothing at `radius`.
inline void glow(ShapeSink& canvas, Vec2 centre, float radius, Color color) {
    canvas.fill(
        Path::circle(centre, radius),
        Paint::radial(centre, radius,
                      {{0, color}, {0.4f, color.withAlpha(color.a * 0.45f)}, {1, color.withAlpha(0)}}));
}

// A four-pointed twinkle.
inline void sparkle(ShapeSink& canvas, Vec2 centre, float size, Color color) {
    glow(canvas, centre, size * 1.2f, color.withAlpha(color.a * 0.5f));
    canvas.fill(Path::star(centre, size, size * 0.22f, 4, -PI / 2), color);
}

// A deterministic value from 0 to 1 for a few integers: scatters details the same way on every run.
inline float scatter(int a, int b = 0, int c = 0) {
    std::uint32_t h = static_cast<std::uint32_t>(a) * 0x9E3779B1u ^
                      static_cast<std::uint32_t>(b) * 0x85EBCA77u ^
                      static_cast<std::uint32_t>(c) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0x1000000);
}

} // namespace art
