/*
 * Keeps the process's one loader in a function-local static, created on first use; installed()
 * hands out shared ownership of it.
 */
#include "engine/render/ImageLoader.h"

namespace eng {

namespace {
std::shared_ptr<const ImageLoader>& current() {
    static std::shared_ptr<const ImageLoader> loader;
    return loader;
}
} // namespace

void ImageLoader::install(std::shared_ptr<const ImageLoader> loader) { current() = std::move(loader); }

std::shared_ptr<const ImageLoader> ImageLoader::installed() { return current(); }

} // namespace eng
