#include "engine/render/TextureCache.h"

#include "engine/core/Director.h"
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

// Whether anything will draw the pictures: only then are they decoded before they are needed.
bool picturesAreDrawn() {
    const Director* director = Director::existing();
    return director && director->getRenderer();
}

// A fresh texture with one reference the caller owns; null with one log line on failure.
RefPtr<Texture> loadTexture(const std::string& name) {
    std::shared_ptr<const ImageLoader> loader = ImageLoader::installed();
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
    // A picture the loader can size from its header is decoded later, on a worker thread when it will be
    // drawn, or on the spot when first drawn if it decodes quickly; the scene can be built meanwhile, and
    // a run that draws nothing never decodes it.
    if (std::optional<PictureSize> size = loader->probe(*bytes)) {
        const bool decodesAhead = picturesAreDrawn() && !loader->decodesOnTheSpot(*bytes);
        RefPtr<Texture> texture(
            Texture::create(std::make_unique<DeferredImage>(name, std::move(*bytes), *size, loader)));
        if (!texture) {
            logWarning("TextureCache: cannot decode picture '%s'", name.c_str());
        } else if (decodesAhead) {
            texture->decodeAhead();
        }
        return texture;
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

Texture* TextureCache::addImage(std::string_view name) {
    if (Texture* cached = getTextureForKey(name)) {
        return cached;
    }
    RefPtr<Texture> texture = loadTexture(std::string(name));
    if (!texture) {
        return nullptr;
    }
    _textures.emplace(name, texture);
    return texture.get();
}

Texture* TextureCache::getTextureForKey(std::string_view name) const {
    auto found = _textures.find(name);
    return found == _textures.end() ? nullptr : found->second.get();
}

} // namespace eng
