// The About page tells a player which release they have: the baked page carries the project's version on
// its ribbon, drawn there pixel for pixel, and no other.
#include "tests/tools/baker/BakedAssets.h"
#include "tools/baker/ui/PictureBook.h"

#include <gtest/gtest.h>
#include <SDL_ttf.h>

namespace {

constexpr const char* ABOUT_PAGE = "ui/firm_intro_1.png";

// Whether every fully opaque pixel of `part` is the page's at `left`, `top`: there the part lies on top.
bool liesAt(SDL_Surface* page, const art::Picture& part, int left, int top) {
    for (int y = 0; y < part.height; ++y) {
        for (int x = 0; x < part.width; ++x) {
            const std::uint8_t* p = &part.rgba[(static_cast<std::size_t>(y) * part.width + x) * 4];
            if (p[3] != 255) {
                continue;
            }
            const std::uint32_t expected = p[0] | p[1] << 8 | p[2] << 16 | 0xffu << 24;
            if (baked::pixelAt(page, left + x, top + y) != expected) {
                return false;
            }
        }
    }
    return true;
}

bool shows(SDL_Surface* page, const art::Picture& part) {
    for (int top = 0; top + part.height <= page->h; ++top) {
        for (int left = 0; left + part.width <= page->w; ++left) {
            if (liesAt(page, part, left, top)) {
                return true;
            }
        }
    }
    return false;
}

TEST(AboutPageTest, ShowsTheProjectsVersionAndNoOther) {
    // The baker's fonts stay open for the process, so SDL_ttf stays up.
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    const baked::Surface page = baked::loadPicture(baked::assetsFolder() / ABOUT_PAGE);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(shows(page.get(), baker::ui::drawVersionRibbon(TAVOLINE_PROJECT_VERSION)))
        << "no \"Version " TAVOLINE_PROJECT_VERSION "\" on " << ABOUT_PAGE;
    EXPECT_FALSE(shows(page.get(), baker::ui::drawVersionRibbon("9.9.9")));
}

} // namespace
