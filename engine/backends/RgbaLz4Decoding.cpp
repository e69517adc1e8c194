/*
 * Reads a 20-byte little-endian header (signature, width at 8, height at 12, block length at 16)
 * and unpacks the LZ4 block behind it. rgbaLz4Size is the gate: the other public functions call it
 * before they touch the length field or the block. decodeRgbaLz4 only sizes the buffer and leaves
 * the checks of the block to decodeRgbaLz4Into.
 */
#include "engine/backends/RgbaLz4Decoding.h"

#include <climits>
#include <cstdint>
#include <cstring>
#include <lz4.h>

namespace eng {

namespace {

constexpr unsigned char SIGNATURE[8] = {0x89, 'R', 'G', 'B', 'A', 'L', 'Z', '4'};
constexpr std::size_t HEADER_BYTES = 20;
constexpr std::uint32_t LARGEST_SIDE = 16384;

// Built byte by byte, so neither alignment nor the host's byte order matters: 00 01 00 00 gives
// 256.
std::uint32_t littleEndian(const char* p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return static_cast<std::uint32_t>(b[3]) << 24 | static_cast<std::uint32_t>(b[2]) << 16 |
           static_cast<std::uint32_t>(b[1]) << 8 | b[0];
}

// The block's length as the header gives it; the header must be there.
std::size_t blockLength(std::string_view bytes) { return littleEndian(bytes.data() + 16); }

} // namespace

std::optional<PictureSize> rgbaLz4Size(std::string_view bytes) {
    if (bytes.size() < HEADER_BYTES || std::memcmp(bytes.data(), SIGNATURE, sizeof(SIGNATURE)) != 0) {
        return std::nullopt;
    }
    const std::uint32_t width = littleEndian(bytes.data() + 8);
    const std::uint32_t height = littleEndian(bytes.data() + 12);
    if (width == 0 || height == 0 || width > LARGEST_SIDE || height > LARGEST_SIDE) {
        return std::nullopt;
    }
    return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

bool isTruncatedRgbaLz4(std::string_view bytes) {
    // The size check comes first, as it proves the 20 header bytes that the subtraction takes off.
    // With a block length of 100, a file of 119 bytes is truncated and one of 120 is whole; bytes
    // beyond that are ignored.
    return rgbaLz4Size(bytes) && bytes.size() - HEADER_BYTES < blockLength(bytes);
}

std::optional<Image> decodeRgbaLz4(std::string_view bytes) {
    const std::optional<PictureSize> size = rgbaLz4Size(bytes);
    if (!size) {
        return std::nullopt;
    }
    Image image;
    image.width = size->width;
    image.height = size->height;
    image.rgba.resize(static_cast<std::size_t>(size->width) * size->height * 4);
    if (!decodeRgbaLz4Into(bytes, image.rgba)) {
        return std::nullopt;
    }
    return image;
}

bool decodeRgbaLz4Into(std::string_view bytes, std::span<std::uint8_t> rgba) {
    const std::optional<PictureSize> size = rgbaLz4Size(bytes);
    // LZ4 counts in int; the largest picture's pixels, 16384 x 16384 x 4 bytes, fit one.
    if (!size || isTruncatedRgbaLz4(bytes) || blockLength(bytes) > INT_MAX) {
        return false;
    }
    const std::size_t pixelBytes = static_cast<std::size_t>(size->width) * size->height * 4;
    // LZ4 is told it may write pixelBytes, so a smaller span would be overrun.
    if (rgba.size() != pixelBytes) {
        return false;
    }
    const int written =
        LZ4_decompress_safe(bytes.data() + HEADER_BYTES, reinterpret_cast<char*>(rgba.data()),
                            static_cast<int>(blockLength(bytes)), static_cast<int>(pixelBytes));
    // A negative count means a malformed block. One that unpacks to too few bytes fails too, and
    // rgba may then be partly overwritten.
    return written >= 0 && static_cast<std::size_t>(written) == pixelBytes;
}

} // namespace eng
