/*
 * Keeps a picture's size together with one source of pixels: an Image, a DeferredImage, or none
 * while the file is awaited. Each init() refuses a size that is not positive, and arrive() later
 * gives an awaited texture its file. Once setHandle() stores a renderer's copy, a file's pixels
 * are dropped.
 */
#include "engine/render/Texture.h"

#include <algorithm>

namespace eng {

Texture* Texture::create(Image image) { return createAndInit<Texture>(std::move(image)); }

Texture* Texture::create(std::unique_ptr<DeferredImage> file) {
    return createAndInit<Texture>(std::move(file));
}

Texture* Texture::create(PictureSize awaited) { return createAndInit<Texture>(awaited); }

Texture::Texture() = default;

Texture::~Texture() = default;

bool Texture::init(Image image) {
    if (image.empty()) {
        return false;
    }
    _width = image.width;
    _height = image.height;
    _image = std::move(image);
    return true;
}

bool Texture::init(std::unique_ptr<DeferredImage> file) {
    if (!file || file->size().width <= 0 || file->size().height <= 0) {
        return false;
    }
    _width = file->size().width;
    _height = file->size().height;
    _file = std::move(file);
    return true;
}

bool Texture::init(PictureSize awaited) {
    if (awaited.width <= 0 || awaited.height <= 0) {
        return false;
    }
    _width = awaited.width;
    _height = awaited.height;
    _awaited = true;
    return true;
}

bool Texture::arrive(std::unique_ptr<DeferredImage> file) {
    // The size was fixed when the texture was made and sprites may already be laid out by it, so
    // it never changes here.
    if (!_awaited || !file || file->size().width != _width || file->size().height != _height) {
        return false;
    }
    _file = std::move(file);
    _awaited = false;
    return true;
}

bool Texture::copyPixelsInto(std::span<std::uint8_t> rgba) const {
    if (_file) {
        return _file->pixelsInto(rgba);
    }
    // An awaited texture has no _file and an empty _image, so it returns false here.
    if (_image.empty() || _image.rgba.size() != rgba.size()) {
        return false;
    }
    std::copy(_image.rgba.begin(), _image.rgba.end(), rgba.begin());
    return true;
}

void Texture::setHandle(std::uint64_t rendererId, std::unique_ptr<Handle> handle) {
    _handle = std::move(handle);
    _handleOwner = rendererId;
    // Pixels given as an Image stay, since there are no file bytes to decode them from again.
    if (_file && _handle) {
        _file->drop();
    }
}

} // namespace eng
