#include "engine/render/Texture.h"

namespace eng {

Texture* Texture::create(Image image) { return createAndInit<Texture>(std::move(image)); }

Texture::Texture() = default;

Texture::~Texture() = default;

bool Texture::init(Image image) {
    if (image.empty()) {
        return false;
    }
    _image = std::move(image);
    return true;
}

void Texture::setHandle(std::uint64_t rendererId, std::unique_ptr<Handle> handle) {
    _handle = std::move(handle);
    _handleOwner = rendererId;
}

} // namespace eng
