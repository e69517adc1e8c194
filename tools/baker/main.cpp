// asset_baker [--target desktop|web] OUTPUT_FOLDER: writes every asset the game loads under
// OUTPUT_FOLDER, for the desktop (the default) or the browser's page (tools/baker/BakeTarget.h).
// asset_baker --icons OUTPUT_FOLDER SIZE...: writes the game's icon at each size (pixels, or "scalable").
#include "tools/baker/Bake.h"
#include "tools/baker/IconFiles.h"

#include <cstdio>
#include <cstring>
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

int bakeIcons(const char* folder, const std::vector<std::string>& sizes) {
    const std::vector<std::string> errors = baker::bakeIcons(folder, sizes);
    for (const std::string& error : errors) {
        std::fprintf(stderr, "asset_baker: %s\n", error.c_str());
    }
    return errors.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    const bool icons = argc > 3 && std::string_view(argv[1]) == "--icons";
    baker::BakeTarget target = baker::BakeTarget::Desktop;
    if (argc == 4 && std::strcmp(argv[1], "--target") == 0 &&
        (std::strcmp(argv[2], "web") == 0 || std::strcmp(argv[2], "desktop") == 0)) {
        target = std::strcmp(argv[2], "web") == 0 ? baker::BakeTarget::Web : baker::BakeTarget::Desktop;
    } else if (argc != 2 && !icons) {
        std::fprintf(stderr,
                     "usage: %s [--target desktop|web] OUTPUT_FOLDER\n       %s --icons OUTPUT_FOLDER SIZE...\n",
                     argv[0], argv[0]);
        return 2;
    }
    // Initialised once here, before any thread draws text or writes a picture.
    if (IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) != (IMG_INIT_PNG | IMG_INIT_JPG) || TTF_Init() != 0) {
        std::fprintf(stderr, "asset_baker: cannot start SDL_image or SDL_ttf: %s\n", SDL_GetError());
        return 1;
    }
    if (icons) {
        const int status = bakeIcons(argv[2], std::vector<std::string>(argv + 3, argv + argc));
        IMG_Quit();
        return status;
    }
    const char* outputFolder = argv[argc - 1];
    const baker::BakeResult result = baker::bakeAssets(outputFolder, target);
    for (const std::string& error : result.errors) {
        std::fprintf(stderr, "asset_baker: %s\n", error.c_str());
    }
    if (result.errors.empty()) {
        std::printf("asset_baker: wrote %zu files into %s\n", result.filesWritten, outputFolder);
    }
    // TextRenderer's fonts close with the process; SDL_ttf must outlive them, so it is not shut down here.
    IMG_Quit();
    return result.errors.empty() ? 0 : 1;
}
