#pragma once
// Appends the replay file's primitives to a byte buffer: unsigned numbers as little-endian base-128
// varints (seven bits a byte, the high bit set on every byte but the last), signed ones zigzagged first
// (0, -1, 1, -2 ... become 0, 1, 2, 3 ...), fixed 64-bit words and 32-bit floats little endian, texts as
// their length and bytes. Appending takes no heap memory while the buffer has room.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

class ReplayByteWriter {
public:
    // Appends to `bytes`, borrowed for the writer's life.
    explicit ReplayByteWriter(std::string& bytes) : _bytes(bytes) {}

    void varint(std::uint64_t value);
    void signedVarint(std::int64_t value);
    void word64(std::uint64_t value);
    void float32(float value);
    void text(std::string_view text);

    // The float's bits (the browser's standard library has no std::bit_cast).
    static std::uint32_t floatBits(float value) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        return bits;
    }

    static std::uint64_t zigzag(std::int64_t value) {
        return (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63);
    }

private:
    std::string& _bytes;
};
