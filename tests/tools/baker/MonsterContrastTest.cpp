// Every monster and obstacle stands out from the scenery it runs through: a quarter of what it shows
// contrasts at least 3 : 1 (relative luminance, as for graphics on screens) with the scenery's mean tone
// where it shows. Measured on the baked atlases and pictures, as the game loads them.
#include "tests/tools/baker/BakedFrames.h"
#include "tools/baker/NumberedNames.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr double LEAST_CONTRAST = 3.0;
constexpr double SHARE_THAT_STANDS_OUT = 0.25;
constexpr int SCREEN_H = 540;
// Monsters walk on the ground line and fly up to this height above it.
constexpr int FIELD_HEIGHT = 250;
// Holes open in the ground's top band: the strip she runs on.
constexpr int GROUND_TOP_BAND = 60;

double linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const std::uint8_t* rgba) {
    return 0.2126 * linear(rgba[0]) + 0.7152 * linear(rgba[1]) + 0.0722 * linear(rgba[2]);
}

double contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

const std::uint8_t* pixel(SDL_Surface* rgba, int x, int y) {
    return static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
}

// The mean luminance of the picture's rows [top, bottom).
double meanTone(const char* file, int top, int bottom) {
    const baked::Surface picture = baked::loadPicture(baked::assetsFolder() / file);
    EXPECT_NE(picture, nullptr) << file;
    if (!picture) {
        return 0;
    }
    double sum = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < picture->w; ++x) {
            sum += luminance(pixel(picture.get(), x, y));
        }
    }
    return sum / ((bottom - top) * picture->w);
}

// The contrast with `tone` that the most distinct quarter of the frame's shown pixels reaches.
double standOut(SDL_Surface* frame, double tone) {
    std::vector<double> contrasts;
    for (int y = 0; y < frame->h; ++y) {
        for (int x = 0; x < frame->w; ++x) {
            const std::uint8_t* rgba = pixel(frame, x, y);
            if (rgba[3] >= 128) {
                contrasts.push_back(contrast(luminance(rgba), tone));
            }
        }
    }
    if (contrasts.empty()) {
        return 0;
    }
    std::sort(contrasts.begin(), contrasts.end(), std::greater<>());
    return contrasts[static_cast<std::size_t>(SHARE_THAT_STANDS_OUT * (contrasts.size() - 1))];
}

struct Scenery {
    const char* name;
    double backdrop; // behind what walks and flies
    double ground;   // around what opens in the ground
};

enum Seen { IN_FIRST, IN_SECOND, IN_BOTH };
enum Against { BACKDROP, GROUND };

struct Case {
    std::vector<std::string> frames;
    Seen seen; // deer and holes come in each scenery's own look; everything else is the same in both
    Against against;
};

TEST(MonsterContrastTest, EveryMonsterAndObstacleStandsOutFromItsSceneries) {
    using baker::numberedNames;
    using Names = std::vector<std::string>;
    const baked::Surface ground = baked::loadPicture(baked::assetsFolder() / "dimian1.png");
    ASSERT_NE(ground, nullptr);
    const int groundTop = SCREEN_H - ground->h; // in rows from the top
    const Scenery sceneries[] = {
        {"meadow", meanTone("background.jpg", groundTop - FIELD_HEIGHT, groundTop),
         meanTone("dimian1.png", 0, GROUND_TOP_BAND)},
        {"forest", meanTone("background1.jpg", groundTop - FIELD_HEIGHT, groundTop),
         meanTone("dimian2.png", 0, GROUND_TOP_BAND)},
    };
    const std::vector<Case> cases = {
        {numberedNames("plan%04d.png", 1, 4), IN_BOTH, BACKDROP},
        {numberedNames("deer%d.png", 1, 6), IN_FIRST, BACKDROP},
        {numberedNames("blackDeer%d.png", 1, 6), IN_SECOND, BACKDROP},
        {numberedNames("flower%d.png", 1, 5), IN_BOTH, BACKDROP},
        {{"dart.png", "lightBall.png", "smallstone.png", "bigstone.png"}, IN_BOTH, BACKDROP},
        {numberedNames("stonebreak%d.png", 1, 4), IN_BOTH, BACKDROP},
        {numberedNames("fireOut%d.png", 1, 6), IN_BOTH, BACKDROP},
        {numberedNames("fire%d.png", 1, 6), IN_BOTH, BACKDROP},
        {numberedNames("fireBall%d.png", 1, 5), IN_BOTH, BACKDROP},
        {Names{"smallholegreen.png"}, IN_FIRST, GROUND},
        {numberedNames("bigholegreen%d.png", 1, 5), IN_FIRST, GROUND},
        {Names{"smallhole.png"}, IN_SECOND, GROUND},
        {numberedNames("bighole%d.png", 1, 5), IN_SECOND, GROUND},
    };
    for (const Case& c : cases) {
        for (const std::string& name : c.frames) {
            SCOPED_TRACE(name);
            const baked::Surface frame = baked::loadFrame(name);
            ASSERT_NE(frame, nullptr);
            for (int s = 0; s < 2; ++s) {
                if ((s == 0 && c.seen == IN_SECOND) || (s == 1 && c.seen == IN_FIRST)) {
                    continue;
                }
                const Scenery& scenery = sceneries[s];
                EXPECT_GE(standOut(frame.get(), c.against == BACKDROP ? scenery.backdrop : scenery.ground),
                          LEAST_CONTRAST)
                    << "against the " << scenery.name;
            }
        }
    }
}

} // namespace
