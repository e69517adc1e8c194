#pragma once
// Reads what ReplayByteWriter wrote, from a span of bytes it borrows. A read past the end, a varint longer
// than 64 bits or a text longer than asked for fails the reader: that read and every later one give 0 or
// the empty text, and failed() says so, so a decoder checks once at the end.

#include <cstdint>
#include <string>
#include <string_view>

class ReplayByteReader {
public:
    explicit ReplayByteReader(std::string_view bytes) : _bytes(bytes) {}

    std::uint64_t varint();
    std::int64_t signedVarint();
    std::uint64_t word64();
    float float32();
    // A text of at most `longest` bytes.
    std::string text(std::size_t longest);
    // The next `count` bytes as they are.
    std::string_view bytes(std::size_t count);

    bool failed() const { return _failed; }
    std::size_t position() const { return _position; }
    std::size_t remaining() const { return _bytes.size() - _position; }
    bool atEnd() const { return _position == _bytes.size(); }

    static std::int64_t unzigzag(std::uint64_t value) {
        return static_cast<std::int64_t>(value >> 1) ^ -static_cast<std::int64_t>(value & 1);
    }

private:
    bool take(std::size_t count);

    std::string_view _bytes;
    std::size_t _position = 0;
    bool _failed = false;
};
