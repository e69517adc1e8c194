#include "engine/render/TextureCache.h"

#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/core/WorkerPool.h"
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

// Whether the file stops before its end; it says so once, as the picture loads.
bool tellIfCutShort(const ImageLoader& loader, std::string_view bytes, const std::string& name) {
    const bool cutShort = loader.isTruncated(bytes);
    if (cutShort) {
        logWarning("TextureCache: picture '%s' is cut short: it shows in part or not at all", name.c_str());
    }
    return cutShort;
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
    const bool cutShort = tellIfCutShort(*loader, *bytes, name);
    // A picture the loader can size from its header is decoded later, on a worker thread when it will be
    // drawn, or on the spot when first drawn if it decodes quickly; the scene can be built meanwhile, and
    // a run that draws nothing never decodes it.
    if (std::optional<PictureSize> size = loader->probe(*bytes)) {
        const bool decodesAhead = picturesAreDrawn() && !loader->decodesOnTheSpot(*bytes);
        RefPtr<Texture> texture(Texture::create(
            std::make_unique<DeferredImage>(name, std::move(*bytes), *size, loader, cutShort)));
        if (!texture) {
            logWarning("TextureCache: cannot decode picture '%s'", name.c_str());
        } else if (decodesAhead) {
            texture->decodeAhead();
        }
        return texture;
    }
    std::optional<Image> image = loader->decode(*bytes);
    if (!image || image->empty()) {
        if (!cutShort) {
            logWarning("TextureCache: cannot decode picture '%s'", name.c_str());
        }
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
    auto expected = _expected.find(name);
    if (expected != _expected.end() && FileUtils::isAssetOnItsWay(name)) {
        RefPtr<Texture> awaited(Texture::create(expected->second));
        _textures.emplace(name, awaited);
        return awaited.get();
    }
    RefPtr<Texture> texture = loadTexture(std::string(name));
    if (!texture) {
        return nullptr;
    }
    _textures.emplace(name, texture);
    return texture.get();
}

void TextureCache::expectPicture(std::string name, PictureSize size) {
    FileUtils::expectAsset(name);
    _expected.insert_or_assign(std::move(name), size);
}

void TextureCache::pictureArrived(std::string_view name) {
    auto expected = _expected.find(name);
    if (expected == _expected.end()) {
        return;
    }
    const PictureSize size = expected->second;
    _expected.erase(expected);
    const bool decodesBetweenFrames = picturesAreDrawn() && !WorkerPool::shared().hasThreads();
    RefPtr<Texture> texture(getTextureForKey(name));
    if (!texture && decodesBetweenFrames) {
        // Decoded now, between frames, rather than by the frame whose scene first asks for it.
        texture = RefPtr<Texture>(Texture::create(size));
        if (texture) {
            _textures.emplace(name, texture);
        }
    }
    if (!texture || !texture->isAwaited()) {
        return; // nobody asked yet: with workers to decode it, it loads as any picture when someone does
    }
    // Its size is known, so it decodes when it is first drawn, as a picture sized from its header does.
    const std::string file(name);
    std::shared_ptr<const ImageLoader> loader = ImageLoader::installed();
    std::optional<std::string> bytes = FileUtils::readAsset(file);
    if (!loader || !bytes) {
        logWarning("TextureCache: picture '%s' arrived but cannot be read (%s)", file.c_str(),
                   FileUtils::fullPathForAsset(file).c_str());
        return;
    }
    const bool cutShort = tellIfCutShort(*loader, *bytes, file);
    if (!texture->arrive(std::make_unique<DeferredImage>(file, std::move(*bytes), size, loader, cutShort))) {
        logWarning("TextureCache: picture '%s' arrived with another size than expected", file.c_str());
        return;
    }
    if (decodesBetweenFrames) {
        _arrivedToDecode.push_back(texture);
    } else if (picturesAreDrawn()) {
        texture->decodeAhead();
    }
}

bool TextureCache::decodeArrivedSlice() {
    // One held by this queue alone has left the cache: nobody will draw it.
    while (!_arrivedToDecode.empty() && _arrivedToDecode.front()->referenceCount() == 1) {
        _arrivedToDecode.pop_front();
    }
    if (_arrivedToDecode.empty()) {
        return false;
    }
    if (_arrivedToDecode.front()->decodeSlice()) {
        _arrivedToDecode.pop_front();
    }
    return true;
}

Texture* TextureCache::getTextureForKey(std::string_view name) const {
    auto found = _textures.find(name);
    return found == _textures.end() ? nullptr : found->second.get();
}

} // namespace eng
