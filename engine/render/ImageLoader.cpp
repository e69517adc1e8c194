#include "engine/render/ImageLoader.h"

namespace eng {

namespace {
std::unique_ptr<ImageLoader>& current() {
    static std::unique_ptr<ImageLoader> loader;
    return loader;
}
} // namespace

void ImageLoader::install(std::unique_ptr<ImageLoader> loader) { current() = std::move(loader); }

const ImageLoader* ImageLoader::installed() { return current().get(); }

} // namespace eng
