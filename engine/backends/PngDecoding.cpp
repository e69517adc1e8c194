/*
 * Reads a PNG's size from fixed offsets in its first 33 bytes, and decodes whole files through
 * libpng's simplified API. Decoding first walks the chunk list and, if it finds colour-space
 * chunks, hands libpng a shortened copy instead of the caller's bytes. No state outlives a call.
 */
#include "engine/backends/PngDecoding.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <png.h>
#include <string>

namespace eng {

namespace {

constexpr unsigned char SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// A chunk: its data's length, its type, its data, a checksum.
constexpr std::size_t CHUNK_FRAME = 12;

std::uint32_t bigEndian(const char* p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return static_cast<std::uint32_t>(b[0]) << 24 | static_cast<std::uint32_t>(b[1]) << 16 |
           static_cast<std::uint32_t>(b[2]) << 8 | b[3];
}

bool isColourSpaceChunk(std::string_view type) {
    return type == "gAMA" || type == "cHRM" || type == "sRGB" || type == "iCCP";
}

// The file without the colour-space chunks before its pixels, which would have libpng convert them; a
// file without any is given back empty, to be read as it is.
std::string withoutColourSpaceChunks(std::string_view bytes) {
    std::string kept;
    std::size_t copiedUpTo = 0;
    for (std::size_t at = sizeof(SIGNATURE); at + CHUNK_FRAME <= bytes.size();) {
        const std::string_view type = bytes.substr(at + 4, 4);
        if (type == "IDAT") {
            break;
        }
        // The length counts only the data: a gAMA chunk at 33 with 4 bytes of data ends at 33 + 12
        // + 4 = 49, where the next chunk starts.
        const std::size_t end = at + CHUNK_FRAME + bigEndian(bytes.data() + at);
        if (isColourSpaceChunk(type)) {
            kept.append(bytes.substr(copiedUpTo, at - copiedUpTo));
            // A length reaching past the file is cut to its end, since substr throws on a start
            // beyond it.
            copiedUpTo = std::min(end, bytes.size());
        }
        at = end;
    }
    if (copiedUpTo > 0) {
        kept.append(bytes.substr(copiedUpTo));
    }
    return kept;
}

} // namespace

std::optional<PictureSize> pngSize(std::string_view bytes) {
    if (bytes.size() < sizeof(SIGNATURE) + CHUNK_FRAME + 13 || std::memcmp(bytes.data(), SIGNATURE, 8) != 0 ||
        bytes.substr(12, 4) != "IHDR") {
        return std::nullopt;
    }
    // The width follows the signature, chunk length and type: 8 + 4 + 4 = 16. The mask keeps the
    // cast to int from going negative.
    return PictureSize{static_cast<int>(bigEndian(bytes.data() + 16) & 0x7FFFFFFF),
                       static_cast<int>(bigEndian(bytes.data() + 20) & 0x7FFFFFFF)};
}

std::optional<Image> decodePng(std::string_view bytes) {
    const std::string kept = withoutColourSpaceChunks(bytes);
    if (!kept.empty()) {
        // The view now points into kept, which must live until libpng has finished reading.
        bytes = kept;
    }
    png_image png;
    std::memset(&png, 0, sizeof(png));
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        return std::nullopt;
    }
    // Set after the header is read, which fills in the file's own format, and before
    // PNG_IMAGE_SIZE, which counts bytes from it.
    png.format = PNG_FORMAT_RGBA;
    Image image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.rgba.resize(PNG_IMAGE_SIZE(png));
    const bool read = png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr) != 0;
    png_image_free(&png);
    if (!read) {
        return std::nullopt;
    }
    return image;
}

} // namespace eng
