#include "engine/render/TextureCache.h"

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/render/ImageLoader.h"

#include <memory>

namespace eng {

namespace {
std::unique_ptr<TextureCache>& instance() {
    static std::unique_ptr<TextureCache> cache;
    return cache;
}

// A fresh texture with one reference the caller owns; null with one log line on failure.
RefPtr<Texture> loadTexture(const std::string& name) {
    const ImageLoader* loader = ImageLoader::installed();
    if (!loader) {
        logError("TextureCache: no image loader installed, cannot load '%s'", name.c_str());
        return nullptr;
    }
    std::optional<std::string> bytes = FileUtils::readAsset(name);
    if (!bytes) {
        logWarning("TextureCache: cannot read picture '%s' (%s)", name.c_str(),
                   FileUtils::fullPathForAsset(name).c_str());
        return nullptr;
    }
    std::optional<Image> image = loader->decode(*bytes);
    if (!image || image->empty()) {
        logWarning("TextureCache: cannot decode picture '%s'", name.c_str());
        return nullptr;
    }
    return RefPtr<Texture>(Texture::create(std::move(*image)));
}
} // namespace

TextureCache* TextureCache::getInstance() {
    if (!instance()) {
        instance() = std::make_unique<TextureCache>();
    }
    return instance().get();
}

void TextureCache::purge() { instance().reset(); }

Texture* TextureCache::addImage(const std::string& name) {
    if (Texture* cached = getTextureForKey(name)) {
        return cached;
    }
    RefPtr<Texture> texture = loadTexture(name);
    if (!texture) {
        return nullptr;
    }
    _textures.emplace(name, texture);
    return texture.get();
}

Texture* TextureCache::getTextureForKey(const std::string& name) const {
    auto found = _textures.find(name);
    return found == _textures.end() ? nullptr : found->second.get();
}

} // namespace eng
