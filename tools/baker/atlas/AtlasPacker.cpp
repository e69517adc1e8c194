/*
 * Tries each power-of-two width from 128 to 4096 that holds the widest frame, lays the frames out
 * for it, and copies pixels only for the layout with the least area. The frames are visited
 * through a list of indices sorted by height, but each place is stored under the frame's given
 * index, so the result keeps the caller's order.
 */
#include "tools/baker/atlas/AtlasPacker.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <numeric>

namespace baker {

namespace {

const int PADDING = 2; // per side; the inner pixel of it repeats the frame's edge
const int SMALLEST_SHEET = 128;
const int LARGEST_SHEET = 4096;

struct Layout {
    int width = 0;
    int height = 0;
    std::vector<PlacedFrame> placed; // by index of the given frame
};

Layout shelves(const std::vector<AtlasFrame>& frames, const std::vector<std::size_t>& order, int width) {
    Layout layout{width, 0, std::vector<PlacedFrame>(frames.size())};
    int x = 0;
    int y = 0;
    int shelfHeight = 0;
    for (std::size_t index : order) {
        const art::Picture& picture = *frames[index].picture;
        const int cellWidth = picture.width + 2 * PADDING;
        // At width 128, two 60-pixel frames make cells of 64 and fill the shelf exactly; a third
        // starts a new one. No cell may be wider than the sheet, which packAtlas checks first.
        if (x + cellWidth > width) {
            y += shelfHeight;
            x = 0;
            shelfHeight = 0;
        }
        layout.placed[index] = {frames[index].name, x + PADDING, y + PADDING, picture.width, picture.height};
        x += cellWidth;
        shelfHeight = std::max(shelfHeight, picture.height + 2 * PADDING);
    }
    layout.height = y + shelfHeight;
    return layout;
}

// Copies the frame into the sheet and repeats its outermost pixels into the padding ring.
void blit(art::Picture& sheet, const art::Picture& frame, int left, int top) {
    // Runs one pixel past the frame on each side, and the clamp picks the nearest edge pixel,
    // corners included. The outer pixel of the padding stays transparent.
    for (int y = -1; y <= frame.height; ++y) {
        const int sourceY = std::clamp(y, 0, frame.height - 1);
        for (int x = -1; x <= frame.width; ++x) {
            const int sourceX = std::clamp(x, 0, frame.width - 1);
            std::memcpy(&sheet.rgba[(static_cast<std::size_t>(top + y) * sheet.width + left + x) * 4],
                        &frame.rgba[(static_cast<std::size_t>(sourceY) * frame.width + sourceX) * 4], 4);
        }
    }
}

} // namespace

PackedAtlas packAtlas(const std::vector<AtlasFrame>& frames) {
    std::vector<std::size_t> order(frames.size());
    std::iota(order.begin(), order.end(), 0);
    // Being stable, the sort leaves frames of equal height in the given order.
    std::stable_sort(order.begin(), order.end(), [&frames](std::size_t a, std::size_t b) {
        return frames[a].picture->height > frames[b].picture->height;
    });
    int widest = 0;
    for (const AtlasFrame& frame : frames) {
        widest = std::max(widest, frame.picture->width + 2 * PADDING);
    }

    Layout best;
    long long bestArea = std::numeric_limits<long long>::max();
    for (int width = SMALLEST_SHEET; width <= LARGEST_SHEET; width *= 2) {
        if (width < widest) {
            continue;
        }
        Layout layout = shelves(frames, order, width);
        const long long area = static_cast<long long>(layout.width) * layout.height;
        // Widths grow, so the strict comparison keeps the narrower sheet on a tie.
        if (layout.height <= LARGEST_SHEET && area < bestArea) {
            bestArea = area;
            best = std::move(layout);
        }
    }
    // No width passed: the widest cell exceeds 4096, or each layout tried came out too tall.
    if (best.width == 0) {
        return {};
    }

    PackedAtlas atlas;
    atlas.sheet.width = best.width;
    // An empty list of frames gives height 0, which becomes one transparent row.
    atlas.sheet.height = std::max(best.height, 1);
    atlas.sheet.rgba.assign(static_cast<std::size_t>(atlas.sheet.width) * atlas.sheet.height * 4, 0);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        blit(atlas.sheet, *frames[i].picture, best.placed[i].x, best.placed[i].y);
    }
    atlas.frames = std::move(best.placed);
    return atlas;
}

} // namespace baker
