/*
 * Draws on an 8-bit RGBA picture whose colours are not premultiplied by alpha. A Shape gives a
 * distance and a Paint gives a colour; Canvas::fill asks both at pixel centres, turns the distance
 * into coverage and passes the result to blend, which composites one pixel. Canvas::draw sends the
 * pixels of another picture through the same blend, after resized when the scale is not 1. Later
 * calls lie over earlier ones, so call order decides what is visible. opaqueBounds, cropped and
 * resized need no canvas and leave their input unchanged.
 */
#include "tools/baker/draw/Canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace baker {

namespace {

// Clamping comes first so the cast stays in range, and the added half turns truncation into
// rounding: 127.5 gives 128, 300 gives 255.
std::uint8_t toByte(float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f) + 0.5f); }

// Resamples each of `lines` rows of RGBA floats from `sourceLength` to `targetLength` pixels: area
// averaging when shrinking, linear interpolation when enlarging.
std::vector<float> resampleAxis(const std::vector<float>& source, int sourceLength, int targetLength,
                                int lines) {
    std::vector<float> target(static_cast<std::size_t>(targetLength) * lines * 4, 0.0f);
    // Source pixels per target pixel: going from 100 to 40 gives 2.5, so target pixel 1 covers the
    // source from 2.5 to 5.
    const float ratio = static_cast<float>(sourceLength) / static_cast<float>(targetLength);
    for (int line = 0; line < lines; ++line) {
        const float* in = source.data() + static_cast<std::size_t>(line) * sourceLength * 4;
        float* out = target.data() + static_cast<std::size_t>(line) * targetLength * 4;
        for (int i = 0; i < targetLength; ++i) {
            const float begin = i * ratio;
            const float end = std::min(begin + std::max(ratio, 1.0f), static_cast<float>(sourceLength));
            if (ratio < 1.0f) {
                // Enlarging: linear interpolation between the two nearest source pixels.
                const float at = std::clamp((i + 0.5f) * ratio - 0.5f, 0.0f, sourceLength - 1.0f);
                // Going from 2 to 4 pixels, target pixel 1 lies at 1.5 * 0.5 - 0.5 = 0.25, so it
                // takes three quarters of pixel 0 and one quarter of pixel 1. The clamp above
                // makes the outermost pixels repeat the edge instead of reading past it.
                const int left = static_cast<int>(at);
                const int right = std::min(left + 1, sourceLength - 1);
                const float t = at - left;
                for (int c = 0; c < 4; ++c) {
                    out[i * 4 + c] = in[left * 4 + c] * (1 - t) + in[right * 4 + c] * t;
                }
                continue;
            }
            float sum[4] = {0, 0, 0, 0};
            float weightSum = 0;
            for (int s = static_cast<int>(begin); s < static_cast<int>(std::ceil(end)); ++s) {
                // The weight is the length of source pixel s inside the span: for 2.5 to 5, pixel
                // 2 counts 0.5 and pixels 3 and 4 count 1 each.
                const float weight = std::min(end, s + 1.0f) - std::max(begin, static_cast<float>(s));
                for (int c = 0; c < 4; ++c) {
                    sum[c] += in[s * 4 + c] * weight;
                }
                weightSum += weight;
            }
            for (int c = 0; c < 4; ++c) {
                // Dividing by the weights really added, not by the ratio, keeps the average right
                // when the span was cut off at the end of the row.
                out[i * 4 + c] = weightSum > 0 ? sum[c] / weightSum : 0.0f;
            }
        }
    }
    return target;
}

// Swaps rows and columns of a float RGBA image.
std::vector<float> transposed(const std::vector<float>& image, int width, int height) {
    std::vector<float> result(image.size());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (int c = 0; c < 4; ++c) {
                // The result is `height` pixels wide and `width` tall, so turning it back takes
                // the two sizes in swapped order.
                result[(static_cast<std::size_t>(x) * height + y) * 4 + c] =
                    image[(static_cast<std::size_t>(y) * width + x) * 4 + c];
            }
        }
    }
    return result;
}

} // namespace

Color mix(Color a, Color b, float t) {
    // The bytes are promoted to int before subtracting, so a falling channel works too: 200 to 100
    // at t = 0.25 gives 175.
    auto channel = [t](std::uint8_t from, std::uint8_t to) { return toByte(from + (to - from) * t); };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

Color withAlpha(Color color, std::uint8_t alpha) {
    color.a = alpha;
    return color;
}

Paint solid(Color color) {
    return [color](float, float) { return color; };
}

Paint verticalGradient(Color top, Color bottom, float topY, float bottomY) {
    return [=](float, float y) {
        // Outside topY..bottomY the clamp holds the nearer end colour instead of extrapolating.
        return mix(top, bottom, std::clamp((y - topY) / (bottomY - topY), 0.0f, 1.0f));
    };
}

Shape roundedBox(Box box, float radius) {
    return [=](float x, float y) {
        // Distances are taken to an inner box, smaller by the radius on each side, and the radius
        // is subtracted at the end, which rounds the corners. For a 100 x 40 box at the origin
        // with radius 10, the inner half sizes are 40 and 10; the point (100, 20) has dx = 10 and
        // dy = -10, giving 10 + 0 - 10 = 0, on the edge.
        const float halfWidth = box.width / 2 - radius;
        const float halfHeight = box.height / 2 - radius;
        const float dx = std::abs(x - (box.x + box.width / 2)) - halfWidth;
        const float dy = std::abs(y - (box.y + box.height / 2)) - halfHeight;
        const float outside = std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f));
        // The min term counts only inside the inner box, where `outside` is 0: the centre of that
        // same box gives -10 - 10 = -20, its distance to the nearest side.
        return outside + std::min(std::max(dx, dy), 0.0f) - radius;
    };
}

Shape circle(float centerX, float centerY, float radius) {
    return [=](float x, float y) { return std::hypot(x - centerX, y - centerY) - radius; };
}

Shape ellipse(float centerX, float centerY, float radiusX, float radiusY) {
    // Scaled circle distance: exact enough for the one-pixel edge the coverage needs.
    const float smaller = std::min(radiusX, radiusY);
    return [=](float x, float y) {
        const float nx = (x - centerX) / radiusX;
        const float ny = (y - centerY) / radiusY;
        // Multiplying by the smaller radius brings the result back to pixels. With radii 20 and
        // 10, one pixel past the short axis measures 1, but one pixel past the long axis only 0.5.
        return (std::hypot(nx, ny) - 1.0f) * smaller;
    };
}

Shape segment(float ax, float ay, float bx, float by, float halfWidth) {
    return [=](float x, float y) {
        const float lengthSquared = (bx - ax) * (bx - ax) + (by - ay) * (by - ay);
        // t is the point's projection on the line, 0 at a and 1 at b. The clamp measures points
        // beyond an end to that end itself, which makes the ends round.
        const float t = std::clamp(((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / lengthSquared, 0.0f, 1.0f);
        return std::hypot(x - (ax + t * (bx - ax)), y - (ay + t * (by - ay))) - halfWidth;
    };
}

Shape inset(Shape shape, float by) {
    // Adding to the distance moves the edge inwards: with `by` = 3, a pixel at -5 becomes -2 and
    // one at -2 falls outside. The lambda owns its shape, so it can outlive the argument.
    return [shape = std::move(shape), by](float x, float y) { return shape(x, y) + by; };
}

Canvas::Canvas(int width, int height) {
    _picture.width = width;
    _picture.height = height;
    _picture.rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
}

// The picture becomes the background for later calls. Its rgba must hold width * height * 4 bytes,
// since blend indexes it by those sizes.
Canvas::Canvas(art::Picture picture) : _picture(std::move(picture)) {}

void Canvas::blend(int x, int y, Color color, float coverage) {
    // Clipping here lets draw place pictures partly or wholly off the canvas.
    if (x < 0 || y < 0 || x >= width() || y >= height() || coverage <= 0) {
        return;
    }
    std::uint8_t* pixel = &_picture.rgba[(static_cast<std::size_t>(y) * width() + x) * 4];
    const float sourceAlpha = color.a / 255.0f * std::min(coverage, 1.0f);
    const float destAlpha = pixel[3] / 255.0f;
    // Source-over compositing: white at coverage 0.5 over opaque black gives alpha 1 and 127.5,
    // stored as 128; over a transparent pixel it stays pure white with alpha 128.
    const float outAlpha = sourceAlpha + destAlpha * (1 - sourceAlpha);
    // When both alphas are 0 there is no colour to store, and the division below would be by zero.
    if (outAlpha <= 0) {
        return;
    }
    const std::uint8_t source[3] = {color.r, color.g, color.b};
    for (int c = 0; c < 3; ++c) {
        pixel[c] = toByte((source[c] * sourceAlpha + pixel[c] * destAlpha * (1 - sourceAlpha)) / outAlpha);
    }
    pixel[3] = toByte(outAlpha * 255);
}

void Canvas::fill(const Shape& shape, const Paint& paint, Box bounds) {
    // Rounding outwards includes pixels the bounds only touch, and the canvas limits cut off the
    // rest. Parts of the shape outside the bounds are not drawn.
    const int left = std::max(0, static_cast<int>(std::floor(bounds.x)));
    const int top = std::max(0, static_cast<int>(std::floor(bounds.y)));
    const int right = std::min(width(), static_cast<int>(std::ceil(bounds.x + bounds.width)));
    const int bottom = std::min(height(), static_cast<int>(std::ceil(bounds.y + bounds.height)));
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const float px = x + 0.5f;
            const float py = y + 0.5f;
            // Distance -0.5 or less gives full coverage, 0 gives half and 0.5 or more none, so the
            // soft edge is one pixel wide.
            const float coverage = std::clamp(0.5f - shape(px, py), 0.0f, 1.0f);
            if (coverage > 0) {
                blend(x, y, paint(px, py), coverage);
            }
        }
    }
}

void Canvas::fill(const Shape& shape, const Paint& paint) {
    fill(shape, paint, {0, 0, static_cast<float>(width()), static_cast<float>(height())});
}

void Canvas::fillOutlined(const Shape& shape, float outlineWidth, Color outline, const Paint& paint) {
    // The outline colour fills the whole shape, not just a ring, so a translucent paint lets it
    // show through. The paint must come second or it would be buried.
    fill(shape, solid(outline));
    fill(inset(shape, outlineWidth), paint);
}

void Canvas::draw(const art::Picture& picture, float x, float y, float scale) {
    if (picture.width <= 0 || picture.height <= 0) {
        return;
    }
    const art::Picture* source = &picture;
    art::Picture scaled;
    if (scale != 1.0f) {
        // At least one pixel remains in each direction, however small the scale.
        scaled = resized(picture, std::max(1, static_cast<int>(std::lround(picture.width * scale))),
                         std::max(1, static_cast<int>(std::lround(picture.height * scale))));
        source = &scaled;
    }
    // The corner snaps to whole pixels, so a fractional position does not blur the picture.
    const int left = static_cast<int>(std::lround(x));
    const int top = static_cast<int>(std::lround(y));
    for (int row = 0; row < source->height; ++row) {
        for (int column = 0; column < source->width; ++column) {
            const std::uint8_t* p =
                &source->rgba[(static_cast<std::size_t>(row) * source->width + column) * 4];
            blend(left + column, top + row, {p[0], p[1], p[2], p[3]}, 1.0f);
        }
    }
}

void Canvas::drawCentered(const art::Picture& picture, float centerX, float centerY, float scale) {
    draw(picture, centerX - picture.width * scale / 2, centerY - picture.height * scale / 2, scale);
}

void Canvas::drawFitted(const art::Picture& picture, Box box) {
    if (picture.width <= 0 || picture.height <= 0) {
        return;
    }
    // The smaller ratio satisfies both sides: 200 x 100 in a 100 x 100 box gives 0.5 and 1, so it
    // is drawn at 100 x 50. A picture smaller than the box is enlarged.
    const float scale = std::min(box.width / picture.width, box.height / picture.height);
    drawCentered(picture, box.x + box.width / 2, box.y + box.height / 2, scale);
}

PixelBounds opaqueBounds(const art::Picture& picture) {
    // The edges start inverted so that the first visible pixel sets all four; `right` still at -1
    // means none was found.
    int left = picture.width;
    int top = picture.height;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.rgba[(static_cast<std::size_t>(y) * picture.width + x) * 4 + 3] != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return {};
    }
    // Both edges are inclusive, hence the + 1: columns 3 to 7 are 5 wide.
    return {left, top, right - left + 1, bottom - top + 1};
}

art::Picture cropped(const art::Picture& picture, PixelBounds bounds) {
    art::Picture out;
    out.width = bounds.width;
    out.height = bounds.height;
    // Bounds may reach beyond the picture, even to negative positions; what lies outside keeps
    // this transparent fill, so cropping can also add padding.
    out.rgba.assign(static_cast<std::size_t>(bounds.width) * bounds.height * 4, 0);
    for (int y = 0; y < bounds.height; ++y) {
        const int sourceY = bounds.y + y;
        if (sourceY < 0 || sourceY >= picture.height) {
            continue;
        }
        for (int x = 0; x < bounds.width; ++x) {
            const int sourceX = bounds.x + x;
            if (sourceX < 0 || sourceX >= picture.width) {
                continue;
            }
            for (int c = 0; c < 4; ++c) {
                out.rgba[(static_cast<std::size_t>(y) * bounds.width + x) * 4 + c] =
                    picture.rgba[(static_cast<std::size_t>(sourceY) * picture.width + sourceX) * 4 + c];
            }
        }
    }
    return out;
}

art::Picture resized(const art::Picture& picture, int width, int height) {
    // Premultiply, resample rows then columns, and divide the alpha out again.
    std::vector<float> image(picture.rgba.size());
    for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
        const float alpha = picture.rgba[i + 3] / 255.0f;
        for (int c = 0; c < 3; ++c) {
            image[i + c] = picture.rgba[i + c] * alpha;
        }
        image[i + 3] = picture.rgba[i + 3];
    }
    std::vector<float> rows = resampleAxis(image, picture.width, width, picture.height);
    // Transposing makes columns into rows, so the same row resampler handles the height.
    std::vector<float> columns =
        resampleAxis(transposed(rows, width, picture.height), picture.height, height, width);
    std::vector<float> result = transposed(columns, height, width);

    art::Picture out;
    out.width = width;
    out.height = height;
    out.rgba.resize(result.size());
    for (std::size_t i = 0; i < result.size(); i += 4) {
        const float alpha = result[i + 3];
        for (int c = 0; c < 3; ++c) {
            // An opaque red pixel averaged with a transparent one has red 127.5 and alpha 127.5,
            // and 127.5 / 0.5 restores 255. At alpha 0 the colour becomes black, avoiding a
            // division by zero.
            out.rgba[i + c] = alpha > 0 ? toByte(result[i + c] / (alpha / 255.0f)) : 0;
        }
        out.rgba[i + 3] = toByte(alpha);
    }
    return out;
}

} // namespace baker
