/*
 * Appends numbers low byte first to the borrowed string, cut up by shifts, so the result does not
 * depend on the machine's byte order.
 */
#include "data/ReplayByteWriter.h"


void ReplayByteWriter::varint(std::uint64_t value) {
    // 300 goes out as 0xAC 0x02; zero skips the loop and still takes one byte.
    while (value >= 0x80) {
        _bytes.push_back(static_cast<char>((value & 0x7f) | 0x80));
        value >>= 7;
    }
    _bytes.push_back(static_cast<char>(value));
}

void ReplayByteWriter::signedVarint(std::int64_t value) { varint(zigzag(value)); }

void ReplayByteWriter::word64(std::uint64_t value) {
    for (int byte = 0; byte < 8; ++byte) {
        _bytes.push_back(static_cast<char>(value >> (8 * byte)));
    }
}

void ReplayByteWriter::float32(float value) {
    const std::uint32_t bits = floatBits(value);
    for (int byte = 0; byte < 4; ++byte) {
        _bytes.push_back(static_cast<char>(bits >> (8 * byte)));
    }
}

void ReplayByteWriter::text(std::string_view text) {
    varint(text.size());
    _bytes.append(text);
}
