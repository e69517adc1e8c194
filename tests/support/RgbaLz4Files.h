#pragma once
// Picture files in the RGBA-LZ4 format the desktop bake writes (engine/backends/RGBA_LZ4_FORMAT.md), made
// by the tests that read them. Their executables link liblz4.

#include "engine/render/Image.h"

#include <cstdint>
#include <lz4.h>
#include <string>
#include <vector>

namespace testsupport {

inline std::string littleEndianWord(std::uint32_t value) {
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8) {
        bytes.push_back(static_cast<char>(value >> shift & 0xFF));
    }
    return bytes;
}

// A file of the format: the header as given, then `pixels` as one LZ4 block.
inline std::string rgbaLz4File(std::uint32_t width, std::uint32_t height,
                               const std::vector<std::uint8_t>& pixels) {
    std::string block(LZ4_compressBound(static_cast<int>(pixels.size())), '\0');
    block.resize(LZ4_compress_default(reinterpret_cast<const char*>(pixels.data()), block.data(),
                                      static_cast<int>(pixels.size()), static_cast<int>(block.size())));
    return std::string("\x89RGBALZ4", 8) + littleEndianWord(width) + littleEndianWord(height) +
           littleEndianWord(static_cast<std::uint32_t>(block.size())) + block;
}

inline std::string rgbaLz4File(const eng::Image& image) {
    return rgbaLz4File(static_cast<std::uint32_t>(image.width), static_cast<std::uint32_t>(image.height),
                       std::vector<std::uint8_t>(image.rgba.begin(), image.rgba.end()));
}

} // namespace testsupport
