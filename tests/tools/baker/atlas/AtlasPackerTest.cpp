/*
 * Packs pictures of awkward shapes into one sheet and checks that each keeps its order, size and
 * pixels, stays off the sheet's border and overlaps no other. A second test pins how a frame that
 * cannot fit is reported.
 */
#include "tools/baker/atlas/AtlasPacker.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

art::Picture filled(int width, int height, std::uint8_t shade) {
    art::Picture picture{width, height,
                         std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
        picture.rgba[i] = shade;
        // Green counts the pixels and wraps at 251, so a copy shifted by a pixel or a row shows
        // up: none of the widths used below is a multiple of 251. Red tells the pictures apart.
        picture.rgba[i + 1] = static_cast<std::uint8_t>(i / 4 % 251);
        picture.rgba[i + 3] = 255;
    }
    return picture;
}

bool overlap(const baker::PlacedFrame& a, const baker::PlacedFrame& b) {
    // Frames that only touch do not overlap: one at x 0, 10 wide, and one at x 10 fail the test 10
    // < 10.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(AtlasPackerTest, FramesLandApartInsideTheSheetWithTheirPixels) {
    const std::vector<art::Picture> pictures = {filled(300, 40, 10),  filled(17, 230, 20),
                                                filled(120, 120, 30), filled(1, 1, 40),
                                                filled(500, 60, 50),  filled(64, 64, 60)};
    std::vector<baker::AtlasFrame> frames;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // The frame holds a pointer into pictures, which must neither grow nor go away before the
        // pixels are compared.
        frames.push_back({"frame" + std::to_string(i), &pictures[i]});
    }
    const baker::PackedAtlas atlas = baker::packAtlas(frames);
    ASSERT_EQ(atlas.frames.size(), pictures.size());
    for (std::size_t i = 0; i < atlas.frames.size(); ++i) {
        const baker::PlacedFrame& frame = atlas.frames[i];
        SCOPED_TRACE(frame.name);
        EXPECT_EQ(frame.name, frames[i].name); // in the order given
        EXPECT_EQ(frame.width, pictures[i].width);
        EXPECT_EQ(frame.height, pictures[i].height);
        // At least one pixel stays free along each edge of the sheet.
        EXPECT_GE(frame.x, 1);
        EXPECT_GE(frame.y, 1);
        EXPECT_LE(frame.x + frame.width, atlas.sheet.width - 1);
        EXPECT_LE(frame.y + frame.height, atlas.sheet.height - 1);
        // Starting at i + 1 tests each pair once and no frame against itself.
        for (std::size_t j = i + 1; j < atlas.frames.size(); ++j) {
            EXPECT_FALSE(overlap(frame, atlas.frames[j])) << "with " << atlas.frames[j].name;
        }
        // Compared row by row, because a row of the sheet is longer than a row of the frame.
        for (int row = 0; row < frame.height; ++row) {
            EXPECT_EQ(
                std::memcmp(
                    &atlas.sheet
                         .rgba[(static_cast<std::size_t>(frame.y + row) * atlas.sheet.width + frame.x) * 4],
                    &pictures[i].rgba[static_cast<std::size_t>(row) * frame.width * 4],
                    static_cast<std::size_t>(frame.width) * 4),
                0);
        }
    }
}

TEST(AtlasPackerTest, AFrameWiderThanTheLargestSheetFails) {
    const art::Picture wide = filled(5000, 2, 1);
    // The failure shows as a sheet of width 0. The frame has only 10,000 pixels, so its width is
    // what stops it, not its area.
    EXPECT_EQ(baker::packAtlas({{"wide", &wide}}).sheet.width, 0);
}

} // namespace
