// Draws every picture of the art module, or those whose names contain a filter, onto contact sheets
// (PNG files) over a checkerboard, so that transparency and outlines can be judged by eye; or, with
// "--scene", a mock-up of a run's screen with the pictures where the game puts them.
//   art_contact_sheet <output prefix> [name filter] [sheet width] [zoom]
//   art_contact_sheet --scene <output file> [meadow|forest]
#include "tools/baker/art/Art.h"

#include <algorithm>
#include <cstdio>
#include <SDL.h>
#include <SDL_image.h>
#include <string>
#include <vector>

namespace {

// A picture and its top-left corner on the sheet. It holds the pixels itself, so main can lay
// everything out first and blend once the sheet's size is known.
struct Placed {
    art::Picture picture;
    int x, y;
};

// Enlarges a picture by whole pixels, to look at its edges closely.
art::Picture zoomed(const art::Picture& picture, int zoom) {
    // Output pixel (x, y) reads source pixel (x / zoom, y / zoom): at zoom 3, columns 0 to 2 all
    // repeat source column 0. The zoom must be at least 1, which main ensures.
    art::Picture out{picture.width * zoom, picture.height * zoom, {}};
    out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            for (int k = 0; k < 4; ++k)
                out.rgba[(static_cast<std::size_t>(y) * out.width + x) * 4 + k] =
                    picture.rgba[(static_cast<std::size_t>(y / zoom) * picture.width + x / zoom) * 4 + k];
    return out;
}

// Lays a picture over the sheet by its alpha, with its top-left corner at (ox, oy). The corner may
// be negative, since pixels that fall outside the sheet are skipped. The sheet needs four bytes
// per pixel and must already be opaque, because its own alpha is left as it is.
void blend(SDL_Surface* sheet, const art::Picture& picture, int ox, int oy) {
    auto* pixels = static_cast<std::uint8_t*>(sheet->pixels);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const int sx = ox + x, sy = oy + y;
            if (sx < 0 || sy < 0 || sx >= sheet->w || sy >= sheet->h)
                continue;
            const std::uint8_t* src =
                picture.rgba.data() + (static_cast<std::size_t>(y) * picture.width + x) * 4;
            // Rows start pitch bytes apart, which may be more than the width times 4.
            std::uint8_t* dst = pixels + sy * sheet->pitch + sx * 4;
            const int a = src[3];
            for (int k = 0; k < 3; ++k)
                dst[k] = static_cast<std::uint8_t>((src[k] * a + dst[k] * (255 - a)) / 255);
        }
    }
}

// Overwrites the whole surface with 8-pixel squares in two greys, so it has to run before any
// blend. It also sets the full alpha that blend relies on.
void checker(SDL_Surface* sheet) {
    auto* pixels = static_cast<std::uint8_t*>(sheet->pixels);
    for (int y = 0; y < sheet->h; ++y)
        for (int x = 0; x < sheet->w; ++x) {
            std::uint8_t* p = pixels + y * sheet->pitch + x * 4;
            const std::uint8_t v = ((x / 8 + y / 8) % 2) ? 200 : 235;
            p[0] = p[1] = p[2] = v;
            p[3] = 255;
        }
}

struct Placement {
    const char* name;
    float x, y; // centre in design units, origin bottom left
};

// A run's screen: the ground line is at 150; sprites are centred on their positions.
int drawScene(const std::string& file, bool meadow) {
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 960, 540, 32, SDL_PIXELFORMAT_RGBA32);
    checker(screen);
    const art::Picture background = art::drawPicture(meadow ? "background.jpg" : "background1.jpg");
    // The forest is shifted so that the screen shows its columns 600 to 1559.
    blend(screen, background, meadow ? 0 : -600, 0);
    const art::Picture ground = art::drawPicture(meadow ? "dimian1.png" : "dimian2.png");
    blend(screen, ground, -300, 540 - ground.height);
    // The second copy lies 790 to the right of the first, the strip's own repeat length, so the
    // pattern carries on unbroken where they overlap.
    blend(screen, ground, 490, 540 - ground.height);
    const std::vector<Placement> sprites = {
        {meadow ? "smallholegreen.png" : "smallhole.png", 330, 75},
        {meadow ? "bigholegreen1.png" : "bighole1.png", 905, 75},
        {meadow ? "deer1.png" : "blackDeer1.png", 560, 150},
        {"smallstone.png", 430, 150},
        {"bigstone.png", 700, 150},
        {"supermanrun03.png", 192, 165},
        {"jumpone2.png", 100, 165 + 110},
        {"plan0001.png", 470, 300},
        {"flower1.png", 640, 440},
        {"dart.png", 400, 330},
        {"fire3.png", 800, 150},
        {"lightBall.png", 40, 150},
    };
    // List order is painting order: a later sprite covers an earlier one.
    for (const Placement& p : sprites) {
        const art::Picture picture = art::drawPicture(p.name);
        // Turns a centre measured up from the bottom into a corner measured down from the top: a
        // picture 100 by 60 at (430, 150) lands at x 380 and y 540 - 150 - 30 = 360.
        blend(screen, picture, static_cast<int>(p.x - picture.width / 2.f),
              static_cast<int>(540 - p.y - picture.height / 2.f));
    }
    IMG_SavePNG(screen, file.c_str());
    SDL_FreeSurface(screen);
    std::printf("%s\n", file.c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Any word other than "forest", or none at all, gives the meadow.
    if (argc >= 3 && std::string(argv[1]) == "--scene")
        return drawScene(argv[2], argc < 4 || std::string(argv[3]) != "forest");
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output prefix> [name filter] [sheet width] [zoom]\n", argv[0]);
        return 2;
    }
    const std::string prefix = argv[1];
    const std::string filter = argc > 2 ? argv[2] : "";
    const int sheetWidth = argc > 3 ? std::stoi(argv[3]) : 1400;
    const int zoom = argc > 4 ? std::max(1, std::stoi(argv[4])) : 1;
    std::vector<Placed> row;
    std::vector<std::vector<Placed>> sheets(1);
    int x = 0, y = 0, rowHeight = 0;
    constexpr int GAP = 6;
    constexpr int SHEET_HEIGHT = 1400;
    for (const std::string& name : art::pictureNames()) {
        if (!filter.empty() && name.find(filter) == std::string::npos)
            continue;
        art::Picture picture = zoomed(art::drawPicture(name), zoom);
        // Pictures fill a row from the left. At width 1400, pictures 600 wide go to x 0 and 606,
        // and the third wraps because 1212 + 600 is too much. Testing x > 0 lets a picture wider
        // than the sheet stay on a row it starts.
        if (x > 0 && x + picture.width > sheetWidth) {
            x = 0;
            y += rowHeight + GAP;
            rowHeight = 0;
        }
        if (y > 0 && y + picture.height > SHEET_HEIGHT) {
            sheets.emplace_back();
            y = 0;
        }
        rowHeight = std::max(rowHeight, picture.height);
        sheets.back().push_back({std::move(picture), x, y});
        // The local picture has been moved away by now, so its width is read from the stored one.
        x += sheets.back().back().picture.width + GAP;
    }
    for (std::size_t s = 0; s < sheets.size(); ++s) {
        // Each sheet is sized to what it holds. Starting at 1 by 1 keeps the surface valid when
        // the filter matches no name; the single empty sheet is then still written.
        int w = 1, h = 1;
        for (const Placed& p : sheets[s]) {
            w = std::max(w, p.x + p.picture.width);
            h = std::max(h, p.y + p.picture.height);
        }
        SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        checker(sheet);
        for (const Placed& p : sheets[s])
            blend(sheet, p.picture, p.x, p.y);
        // Numbering starts at 1, so the prefix "look" gives look1.png, look2.png and so on.
        const std::string file = prefix + std::to_string(s + 1) + ".png";
        IMG_SavePNG(sheet, file.c_str());
        SDL_FreeSurface(sheet);
        std::printf("%s\n", file.c_str());
    }
    return 0;
}
