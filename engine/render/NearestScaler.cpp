/*
 * Scales by picking one source pixel for each destination pixel, without blending. scale() first
 * brings the column map up to date, then walks the rows from the top, filling each from its source
 * row through that map or copying the row above it. The map outlives the call, so one scaler
 * serves repeated frames best.
 */
#include "engine/render/NearestScaler.h"

#include <cstring>

namespace eng {

namespace {

// The source index whose span holds the centre of destination index `i`.
int sourceIndex(int i, int sourceLength, int destinationLength) {
    // Doubling 2 to 4 gives 0, 0, 1, 1; shrinking 3 to 2 gives 0, 2. The result stays below
    // sourceLength, and the 64-bit product keeps long rows from overflowing.
    return static_cast<int>((2 * static_cast<std::int64_t>(i) + 1) * sourceLength / (2 * destinationLength));
}

std::uint32_t* row(const PixelRows& rows, int y) {
    // The pitch counts bytes, so the step is taken on a byte pointer.
    return reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(rows.pixels) +
                                            static_cast<std::ptrdiff_t>(y) * rows.pitch);
}

} // namespace

void NearestScaler::scale(const PixelRows& source, const PixelRows& destination) {
    if (source.width <= 0 || source.height <= 0 || destination.width <= 0 || destination.height <= 0) {
        return;
    }
    // Heights play no part in the map, so only a change of width rebuilds it.
    if (_sourceWidth != source.width || _columns.size() != static_cast<std::size_t>(destination.width)) {
        _sourceWidth = source.width;
        _columns.resize(static_cast<std::size_t>(destination.width));
        for (int x = 0; x < destination.width; ++x) {
            _columns[static_cast<std::size_t>(x)] = sourceIndex(x, source.width, destination.width);
        }
    }
    const std::size_t rowBytes = static_cast<std::size_t>(destination.width) * sizeof(std::uint32_t);
    int previousSourceRow = -1;
    for (int y = 0; y < destination.height; ++y) {
        const int sourceRow = sourceIndex(y, source.height, destination.height);
        std::uint32_t* out = row(destination, y);
        // Source rows never decrease as y grows, so equal ones are neighbours; -1 matches none, so
        // row 0 is always filled from the source.
        if (sourceRow == previousSourceRow) {
            std::memcpy(out, row(destination, y - 1), rowBytes);
            continue;
        }
        const std::uint32_t* in = row(source, sourceRow);
        for (int x = 0; x < destination.width; ++x) {
            out[x] = in[_columns[static_cast<std::size_t>(x)]];
        }
        previousSourceRow = sourceRow;
    }
}

} // namespace eng
