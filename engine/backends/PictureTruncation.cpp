#include "engine/backends/PictureTruncation.h"

#include <cstdint>

namespace eng {

namespace {

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1A\n";
// A chunk: its data's length, its type, its data, a checksum.
constexpr std::size_t PNG_CHUNK_FRAME = 12;

unsigned char byteAt(std::string_view bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }

std::uint32_t bigEndian32(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint32_t>(byteAt(bytes, at)) << 24 |
           static_cast<std::uint32_t>(byteAt(bytes, at + 1)) << 16 |
           static_cast<std::uint32_t>(byteAt(bytes, at + 2)) << 8 | byteAt(bytes, at + 3);
}

// True when the chunks run out before IEND.
bool pngRunsOut(std::string_view bytes) {
    for (std::size_t at = PNG_SIGNATURE.size(); at + PNG_CHUNK_FRAME <= bytes.size();) {
        const std::size_t length = bigEndian32(bytes, at);
        if (length > bytes.size() - at - PNG_CHUNK_FRAME) {
            return true;
        }
        if (bytes.substr(at + 4, 4) == "IEND") {
            return false;
        }
        at += PNG_CHUNK_FRAME + length;
    }
    return true;
}

constexpr unsigned char JPEG_MARK = 0xFF;
constexpr unsigned char JPEG_START = 0xD8;
constexpr unsigned char JPEG_END = 0xD9;
constexpr unsigned char JPEG_SCAN = 0xDA;

// Markers that stand alone, with no length after them: the scans' restart markers and TEM.
bool standsAlone(unsigned char marker) { return (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01; }

// Where the entropy-coded data starting at `at` ends: at the next marker, since inside it a 0xFF byte is
// followed by 0x00 or by a restart marker. The size of the bytes when none comes.
std::size_t endOfScanData(std::string_view bytes, std::size_t at) {
    for (; at + 1 < bytes.size(); ++at) {
        if (byteAt(bytes, at) == JPEG_MARK && byteAt(bytes, at + 1) != 0x00 &&
            !standsAlone(byteAt(bytes, at + 1))) {
            return at;
        }
    }
    return bytes.size();
}

// True when the segments and scans run out before EOI. A byte that is no marker where one must stand
// makes the file broken rather than cut: that is the decoder's to tell.
bool jpegRunsOut(std::string_view bytes) {
    std::size_t at = 2;
    while (at + 1 < bytes.size()) {
        if (byteAt(bytes, at) != JPEG_MARK) {
            return false;
        }
        const unsigned char marker = byteAt(bytes, at + 1);
        if (marker == JPEG_MARK) {
            ++at; // a fill byte before the marker
            continue;
        }
        at += 2;
        if (marker == JPEG_END) {
            return false;
        }
        if (standsAlone(marker)) {
            continue;
        }
        if (at + 2 > bytes.size()) {
            return true;
        }
        const std::size_t length = static_cast<std::size_t>(byteAt(bytes, at)) << 8 | byteAt(bytes, at + 1);
        if (length < 2) {
            return false;
        }
        if (at + length > bytes.size()) {
            return true;
        }
        at += length;
        if (marker == JPEG_SCAN) {
            at = endOfScanData(bytes, at);
        }
    }
    return true;
}

} // namespace

bool isTruncatedPicture(std::string_view bytes) {
    if (bytes.starts_with(PNG_SIGNATURE)) {
        return pngRunsOut(bytes);
    }
    if (bytes.size() >= 2 && byteAt(bytes, 0) == JPEG_MARK && byteAt(bytes, 1) == JPEG_START) {
        return jpegRunsOut(bytes);
    }
    return false;
}

} // namespace eng
