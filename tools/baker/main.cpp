// asset_baker [--target desktop|web] [--pictures standard|rgba-lz4] [--web-effort 0-9] OUTPUT_FOLDER:
// writes every asset the game loads under OUTPUT_FOLDER, for the desktop (the default) or the browser's
// page (tools/baker/BakeTarget.h); the desktop's pictures in the standard encoding (PNG and JPEG) unless
// told otherwise (tools/baker/output/AssetFiles.h), the browser's lossless ones with the WebP encoder's
// highest effort unless told a lower one (tools/baker/output/WebPicture.h).
// asset_baker --icons OUTPUT_FOLDER SIZE...: writes the game's icon at each size (pixels, or "scalable").
#include "tools/baker/Bake.h"
#include "tools/baker/IconFiles.h"

#include <cstdio>
#include <cstring>
#include <optional>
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

struct BakeOptions {
    baker::BakeTarget target = baker::BakeTarget::Desktop;
    baker::PictureEncoding pictures = baker::PictureEncoding::Standard;
    int webEffort = baker::SMALLEST_WEB_EFFORT;
    const char* outputFolder = nullptr;
};

// Options in pairs before the output folder; nullopt when they make no bake.
std::optional<BakeOptions> parseBakeOptions(int argc, char** argv) {
    BakeOptions options;
    int at = 1;
    for (; at + 1 < argc; at += 2) {
        const std::string_view option = argv[at];
        const std::string_view value = argv[at + 1];
        if (option == "--target" && (value == "web" || value == "desktop")) {
            options.target = value == "web" ? baker::BakeTarget::Web : baker::BakeTarget::Desktop;
        } else if (const auto pictures = baker::pictureEncodingNamed(value);
                   option == "--pictures" && pictures) {
            options.pictures = *pictures;
        } else if (option == "--web-effort" && value.size() == 1 && value[0] >= '0' && value[0] <= '9') {
            options.webEffort = value[0] - '0';
        } else {
            return std::nullopt;
        }
    }
    if (at != argc - 1) {
        return std::nullopt;
    }
    options.outputFolder = argv[at];
    return options;
}

} // namespace

int main(int argc, char** argv) {
    const bool icons = argc > 3 && std::string_view(argv[1]) == "--icons";
    const std::optional<BakeOptions> options = icons ? std::nullopt : parseBakeOptions(argc, argv);
    if (!icons && !options) {
        std::fprintf(stderr,
                     "usage: %s [--target desktop|web] [--pictures standard|rgba-lz4] [--web-effort 0-9]\n"
                     "       OUTPUT_FOLDER\n"
                     "       %s --icons OUTPUT_FOLDER SIZE...\n",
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
    const baker::BakeResult result =
        baker::bakeAssets(options->outputFolder, options->target, options->pictures, options->webEffort);
    for (const std::string& error : result.errors) {
        std::fprintf(stderr, "asset_baker: %s\n", error.c_str());
    }
    if (result.errors.empty()) {
        std::printf("asset_baker: wrote %zu files into %s\n", result.filesWritten, options->outputFolder);
    }
    // TextRenderer's fonts close with the process; SDL_ttf must outlive them, so it is not shut down here.
    IMG_Quit();
    return result.errors.empty() ? 0 : 1;
}
