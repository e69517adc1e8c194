/*
 * Decodes little-endian numbers and length-prefixed texts from a borrowed span, moving one shared
 * position forward. Reads ask take() for their bytes before touching the span, and a refusal
 * sticks, so a caller can run a whole sequence of reads and look at failed() afterwards.
 */
#include "data/ReplayByteReader.h"

#include <cstring>

// Only checks; the caller moves _position. Comparing with remaining() avoids a sum that a huge
// count could overflow.
bool ReplayByteReader::take(std::size_t count) {
    if (_failed || count > remaining()) {
        _failed = true;
        return false;
    }
    return true;
}

std::uint64_t ReplayByteReader::varint() {
    std::uint64_t value = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        if (!take(1)) {
            return 0;
        }
        const auto byte = static_cast<std::uint8_t>(_bytes[_position++]);
        // The tenth byte holds the top bit alone.
        if (shift == 63 && byte > 1) {
            break;
        }
        // Low groups come first: 0xAC 0x02 gives 44 | 2 << 7 = 300.
        value |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
        if ((byte & 0x80) == 0) {
            return value;
        }
    }
    _failed = true;
    return 0;
}

std::int64_t ReplayByteReader::signedVarint() { return unzigzag(varint()); }

std::uint64_t ReplayByteReader::word64() {
    if (!take(8)) {
        return 0;
    }
    std::uint64_t value = 0;
    for (int byte = 0; byte < 8; ++byte) {
        value |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(_bytes[_position++])) << (8 * byte);
    }
    return value;
}

float ReplayByteReader::float32() {
    if (!take(4)) {
        return 0;
    }
    std::uint32_t bits = 0;
    for (int byte = 0; byte < 4; ++byte) {
        bits |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(_bytes[_position++])) << (8 * byte);
    }
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::string ReplayByteReader::text(std::size_t longest) {
    const std::uint64_t length = varint();
    if (length > longest) {
        _failed = true;
    }
    // After a failure take() refuses even zero bytes, so the result is empty and the oversized
    // length is never used.
    return std::string(bytes(_failed ? 0 : static_cast<std::size_t>(length)));
}

std::string_view ReplayByteReader::bytes(std::size_t count) {
    if (!take(count)) {
        return {};
    }
    const std::string_view taken = _bytes.substr(_position, count);
    _position += count;
    return taken;
}
