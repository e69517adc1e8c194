// PNG files as the desktop engine writes and reads them without SDL_image: a screenshot has the bytes
// SDL_image wrote, and a file's colour-space chunks change none of its pixels, as with SDL_image.
#include "engine/backends/PngDecoding.h"
#include "engine/backends/PngEncoding.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/BakedLayout.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <SDL.h>
#include <SDL_image.h>
#include <zlib.h>

namespace {

// Every pixel its own colour, some see-through.
eng::Image samplePicture() {
    // With x up to 36 and y up to 22, red reaches 252 and green 242, so neither wraps and the pair
    // is different for each pixel. Blue does wrap, and alpha runs from 255 down to 197.
    return eng::test::makeImage(37, 23, [](int x, int y) {
        return eng::Color4B{static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 11),
                            static_cast<std::uint8_t>(x * y), static_cast<std::uint8_t>(255 - x - y)};
    });
}

// PNG stores its integers with the highest byte first. Shifting gives that order on any machine:
// 100000 is 0x000186A0 and becomes the bytes 00 01 86 A0.
std::string bigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16 & 0xFF),
            static_cast<char>(value >> 8 & 0xFF), static_cast<char>(value & 0xFF)};
}

// The length field counts the data only, while the checksum covers type and data together. Four
// bytes of data thus make a chunk of 4 + 4 + 4 + 4 = 16 bytes.
std::string chunk(const std::string& type, const std::string& data) {
    const std::string typed = type + data;
    const auto crc = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size())));
    return bigEndian(static_cast<std::uint32_t>(data.size())) + typed + bigEndian(crc);
}

TEST(PngFilesTest, APictureIsWrittenWithTheBytesSdlImageWrites) {
    const testsupport::TemporaryFolder folder;
    const eng::Image picture = samplePicture();
    const std::string ours = (std::filesystem::path(folder.path()) / "ours.png").string();
    const std::string theirs = (std::filesystem::path(folder.path()) / "theirs.png").string();
    std::string whyFailed;
    ASSERT_TRUE(eng::writePng(picture, ours, whyFailed)) << whyFailed;
    // The surface borrows the picture's pixels instead of copying them, so the picture has to
    // outlive it. A row is 37 * 4 = 148 bytes, and RGBA32 names the byte order in memory, whatever
    // the machine's endianness.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.rgba.data()), picture.width,
                                           picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_RGBA32);
    ASSERT_EQ(IMG_SavePNG(surface, theirs.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing both binary files.
    EXPECT_TRUE(testsupport::readBytes(ours) == testsupport::readBytes(theirs));
}

TEST(PngFilesTest, AFileThatCannotBeWrittenSaysWhy) {
    std::string whyFailed;
    EXPECT_FALSE(eng::writePng(samplePicture(), "/nonexistent-folder/shot.png", whyFailed));
    EXPECT_FALSE(whyFailed.empty());
}

TEST(PngFilesTest, ColourSpaceChunksLeaveThePixelsAsStored) {
    const testsupport::TemporaryFolder folder;
    const eng::Image picture = samplePicture();
    const std::string path = (std::filesystem::path(folder.path()) / "plain.png").string();
    std::string whyFailed;
    ASSERT_TRUE(eng::writePng(picture, path, whyFailed)) << whyFailed;
    const std::string plain = testsupport::readBytes(path);
    // After the signature and the header chunk (8 + 25 bytes): a gamma of 1.0, which libpng would turn
    // into sRGB's.
    const std::string tagged = plain.substr(0, 33) + chunk("gAMA", bigEndian(100000)) + plain.substr(33);
    // The untagged file passes through the same checks, which shows whether a difference comes
    // from the chunk or from the round trip itself.
    for (const std::string* file : {&plain, &tagged}) {
        const std::optional<eng::Image> decoded = eng::decodePng(*file);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(eng::pngSize(*file)->width, picture.width);
        EXPECT_TRUE(decoded->rgba == picture.rgba);
    }
}

} // namespace
