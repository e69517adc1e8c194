// The pictures whose sizes the game's code relies on have exactly those sizes.
#include "actors/RunGeometry.h"
#include "tests/tools/baker/BakedAssets.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

struct SizeCase {
    const char* name;
    int width;
    int height; // 0: any height
};

const SizeCase FIXED_SIZES[] = {
    {"gameIcon/score.png", 140, 22}, // ten 14 x 22 digits
    {"gameIcon/01234567890_03.png", 140, 22},
    {"gameIcon/progress_digit.png", 140, 22},
    {"gameIcon/timeNum.png", 140, 22},
    {"gameIcon/fuhao_06.png", 19, 19}, // one "%"
    {"gameIcon/jiahao.png", 13, 14},   // one "+"
    {"background.jpg", 2164, 540},
    // Two tiles cover the widest screen, and the run stands on their top edge.
    {"dimian1.png", 1280, static_cast<int>(RunGeometry::GROUND_LINE)},
    {"dimian2.png", 1280, static_cast<int>(RunGeometry::GROUND_LINE)},
    {"ui/story/yu1.png", 225, 178}, // the intro shows each as the rectangle 0, 0, 225 x 178
    {"ui/story/yu2.png", 225, 178},
    {"ui/story/yu3.png", 225, 178},
};

TEST(PictureSizeTest, FixedSizesAreExact) {
    for (const SizeCase& size : FIXED_SIZES) {
        SCOPED_TRACE(size.name);
        const baked::Surface picture = baked::loadPicture(baked::assetsFolder() / size.name);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->w, size.width);
        if (size.height != 0) {
            EXPECT_EQ(picture->h, size.height);
        }
    }
}

// The run lays ground tiles 790 apart, overlapping: the strip must repeat every 790 pixels (to within a
// rounding step no eye can see), and its height (the ground line) leave most of the 540-high screen to
// the sky.
bool nearlyEqual(std::uint32_t a, std::uint32_t b) {
    const int tolerance = 2;
    for (int shift = 0; shift < 32; shift += 8) {
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) >
            tolerance) {
            return false;
        }
    }
    return true;
}

TEST(PictureSizeTest, GroundStripsRepeatEvery790Pixels) {
    const int stride = 790;
    for (const char* name : {"dimian1.png", "dimian2.png"}) {
        SCOPED_TRACE(name);
        const baked::Surface strip = baked::loadPicture(baked::assetsFolder() / name);
        ASSERT_NE(strip, nullptr);
        EXPECT_GE(strip->h, 120);
        EXPECT_LE(strip->h, 180);
        int mismatches = 0;
        for (int y = 0; y < strip->h; ++y) {
            for (int x = 0; x + stride < strip->w; ++x) {
                mismatches += !nearlyEqual(baked::pixelAt(strip.get(), x, y),
                                           baked::pixelAt(strip.get(), x + stride, y));
            }
        }
        EXPECT_EQ(mismatches, 0);
    }
}

TEST(PictureSizeTest, BackgroundsShareTheScreenHeight) {
    for (const char* name : {"background.jpg", "background1.jpg", "middlebackground.png"}) {
        SCOPED_TRACE(name);
        const baked::Surface picture = baked::loadPicture(baked::assetsFolder() / name);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->h, 540);
    }
    const baked::Surface second = baked::loadPicture(baked::assetsFolder() / "background1.jpg");
    ASSERT_NE(second, nullptr);
    EXPECT_GE(second->w, 1800); // about as long a stretch as the first scenery
}

} // namespace
