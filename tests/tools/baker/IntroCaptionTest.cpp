// The intro's caption strips are read at a glance while the pictures move: their letters stand at least
// 24 px tall, measured on the baked pictures from the top of the letters to the line most of them stand on
// (the height of a capital, without the tails of g, p and y).
#include "tests/tools/baker/BakedAssets.h"
#include "tools/baker/NumberedNames.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr int LEAST_LETTER_HEIGHT = 24;
constexpr int CAPTIONS = 12;

// The letters' light fill, as opposed to their dark outline and the see-through band behind them.
bool isLetterFill(std::uint32_t rgba) {
    const int r = rgba & 0xff, g = (rgba >> 8) & 0xff, b = (rgba >> 16) & 0xff, a = rgba >> 24;
    return a > 200 && r > 200 && g > 200 && b > 180;
}

int letterHeight(SDL_Surface* picture) {
    std::vector<int> fillPerRow(picture->h);
    for (int y = 0; y < picture->h; ++y) {
        for (int x = 0; x < picture->w; ++x) {
            fillPerRow[y] += isLetterFill(baked::pixelAt(picture, x, y));
        }
    }
    const int fullest = *std::max_element(fillPerRow.begin(), fillPerRow.end());
    int top = -1;
    int baseline = -1;
    for (int y = 0; y < picture->h; ++y) {
        if (top < 0 && fillPerRow[y] > 0) {
            top = y;
        }
        // Below the line the letters stand on, only a few tails are left.
        if (fillPerRow[y] * 10 >= fullest * 3) {
            baseline = y;
        }
    }
    return top < 0 ? 0 : baseline - top + 1;
}

TEST(IntroCaptionTest, EveryCaptionsLettersStandAtLeast24PixelsTall) {
    for (const std::string& name : baker::numberedNames("ui/story/tips/t%i.png", 1, CAPTIONS)) {
        SCOPED_TRACE(name);
        const baked::Surface picture = baked::loadPicture(baked::assetsFolder() / name);
        ASSERT_NE(picture, nullptr);
        EXPECT_GE(letterHeight(picture.get()), LEAST_LETTER_HEIGHT);
    }
}

} // namespace
