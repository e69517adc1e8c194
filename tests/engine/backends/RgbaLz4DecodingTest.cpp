/*
 * Builds small picture files in memory and checks that they decode to the exact pixels they were
 * made from, or are refused. The good file and its shortened copies go through the image loader,
 * which has to recognise the format from the bytes; the damaged files go straight to the two
 * decoding functions. Both tests start from the same sample of six pixels, so a good file holds 24
 * bytes of pixel data.
 */
#include "engine/backends/RgbaLz4Decoding.h"

#include "engine/backends/SdlImageLoader.h"
#include "tests/support/RgbaLz4Files.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using testsupport::littleEndianWord;
using testsupport::rgbaLz4File;

// Three by two pixels, each of its own colour and opacity.
std::vector<std::uint8_t> samplePixels() {
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < 3 * 2; ++i) {
        // The last pixel, i = 5, is (200, 7, 250, 150), so the products stay within a byte. The
        // first has opacity 0 but blue 255, so a decoder that drops the colour of see-through
        // pixels fails the comparison.
        pixels.insert(pixels.end(), {static_cast<std::uint8_t>(40 * i), 7, static_cast<std::uint8_t>(255 - i),
                                     static_cast<std::uint8_t>(30 * i)});
    }
    return pixels;
}

TEST(RgbaLz4DecodingTest, APictureDecodesToItsPixelsAndIsDecodedWhenFirstDrawn) {
    const std::string file = rgbaLz4File(3, 2, samplePixels());
    const eng::SdlImageLoader loader;
    const std::optional<eng::PictureSize> size = loader.probe(file);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 3);
    EXPECT_EQ(size->height, 2);
    const std::optional<eng::Image> image = loader.decode(file);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 3);
    EXPECT_EQ(image->height, 2);
    EXPECT_EQ(std::vector<std::uint8_t>(image->rgba.begin(), image->rgba.end()), samplePixels());
    EXPECT_TRUE(loader.decodesOnTheSpot(file));
    // Straight into a buffer of the picture's size, as a renderer's own copy takes it; into no other.
    std::vector<std::uint8_t> into(3 * 2 * 4);
    EXPECT_TRUE(loader.decodeInto(file, into));
    EXPECT_EQ(into, samplePixels());
    std::vector<std::uint8_t> tooSmall(3 * 2 * 4 - 1);
    EXPECT_FALSE(loader.decodeInto(file, tooSmall));
    EXPECT_FALSE(loader.isTruncated(file));
    EXPECT_FALSE(loader.isTruncated(file + std::string(16, '\0'))) << "bytes after the block are not read";
    EXPECT_TRUE(loader.decode(file + std::string(16, '\0')));
    // Twenty bytes are the header alone, with nothing of the block after it.
    for (std::size_t length : {file.size() - 1, file.size() / 2, std::size_t{20}}) {
        EXPECT_TRUE(loader.isTruncated(file.substr(0, length))) << length << " of " << file.size();
        EXPECT_FALSE(loader.decode(file.substr(0, length)));
    }
}

TEST(RgbaLz4DecodingTest, ABrokenFileIsRefused) {
    const std::string good = rgbaLz4File(3, 2, samplePixels());
    struct Case {
        const char* name;
        std::string file;
    };
    // The edits go by offset: the signature fills the first 8 bytes, the block's length is the
    // word at 16 and the block starts at 20. A 3 by 3 header asks for 36 bytes where the block
    // gives 24, and a 3 by 1 header for 12.
    const Case cases[] = {
        {"shorter than its header", good.substr(0, 19)},
        {"another signature", "\x89RGBALZ5" + good.substr(8)},
        {"a block longer than the file says", good.substr(0, 16) + littleEndianWord(1000) + good.substr(20)},
        {"no width", rgbaLz4File(0, 2, samplePixels())},
        {"wider than the largest picture", rgbaLz4File(16385, 1, std::vector<std::uint8_t>(16385 * 4))},
        {"a block cut short", good.substr(0, good.size() - 3)},
        {"a block of fewer pixels than the header says", rgbaLz4File(3, 3, samplePixels())},
        {"a block of more pixels than the header says", rgbaLz4File(3, 1, samplePixels())},
        {"garbage for a block", good.substr(0, 16) + littleEndianWord(40) + std::string(40, '\xFF')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(eng::decodeRgbaLz4(c.file));
        // Sized for the good picture, so a case that keeps the 3 by 2 header cannot be refused for
        // the size of the buffer.
        std::vector<std::uint8_t> into(3 * 2 * 4);
        EXPECT_FALSE(eng::decodeRgbaLz4Into(c.file, into));
    }
}

} // namespace
