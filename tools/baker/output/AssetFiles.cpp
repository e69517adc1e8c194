#include "tools/baker/output/AssetFiles.h"

#include "tools/baker/output/WebPicture.h"

#include <fstream>
#include <SDL.h>
#include <SDL_image.h>
#include <stdexcept>

namespace baker {

namespace {

const int JPEG_QUALITY = 92;

void makeParentFolder(const std::filesystem::path& path) {
    std::error_code error; // another thread may create the same folder at the same moment
    std::filesystem::create_directories(path.parent_path(), error);
}

} // namespace

void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    makeParentFolder(path);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

void writePicture(const std::filesystem::path& folder, const std::string& name, const art::Picture& picture,
                  BakeTarget target) {
    const std::filesystem::path path = folder / name;
    if (target == BakeTarget::Web) {
        writeBytes(path, encodeWebPicture(picture, webPictureKind(name), name));
        return;
    }
    makeParentFolder(path);
    // SDL only reads the pixels here; the surface does not outlive the call.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.rgba.data()), picture.width,
                                           picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        throw std::runtime_error("cannot make a surface for " + path.string() + ": " + SDL_GetError());
    }
    const int result = path.extension() == ".jpg" ? IMG_SaveJPG(surface, path.c_str(), JPEG_QUALITY)
                                                  : IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (result != 0) {
        throw std::runtime_error("cannot write " + path.string() + ": " + IMG_GetError());
    }
}

} // namespace baker
