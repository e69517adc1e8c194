// asset_baker [--pictures standard|rgba-lz4] OUTPUT_FOLDER: writes every asset the game loads under
// OUTPUT_FOLDER, its pictures in the standard encoding (PNG and JPEG) unless told otherwise.
#include "tools/baker/Bake.h"

#include <cstdio>
#include <cstring>
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

int main(int argc, char** argv) {
    std::optional<baker::PictureEncoding> pictures = baker::PictureEncoding::Standard;
    if (argc == 4 && std::strcmp(argv[1], "--pictures") == 0) {
        pictures = baker::pictureEncodingNamed(argv[2]);
    }
    if ((argc != 2 && argc != 4) || !pictures) {
        std::fprintf(stderr, "usage: %s [--pictures standard|rgba-lz4] OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    // Initialised once here, before any thread draws text or writes a picture.
    if (IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) != (IMG_INIT_PNG | IMG_INIT_JPG) || TTF_Init() != 0) {
        std::fprintf(stderr, "asset_baker: cannot start SDL_image or SDL_ttf: %s\n", SDL_GetError());
        return 1;
    }
    const char* output = argv[argc - 1];
    const baker::BakeResult result = baker::bakeAssets(output, *pictures);
    for (const std::string& error : result.errors) {
        std::fprintf(stderr, "asset_baker: %s\n", error.c_str());
    }
    if (result.errors.empty()) {
        std::printf("asset_baker: wrote %zu files into %s\n", result.filesWritten, output);
    }
    // TextRenderer's fonts close with the process; SDL_ttf must outlive them, so it is not shut down here.
    IMG_Quit();
    return result.errors.empty() ? 0 : 1;
}
