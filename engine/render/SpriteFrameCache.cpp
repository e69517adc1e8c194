/*
 * Fills a process-wide table of named frames from sheets and counts its changes. Loading a sheet
 * reads the property list, parses it, gets the picture through the texture cache, and then adds
 * each frame that fits that picture. The first three steps can fail, and they come before any
 * frame is added, so a failed load leaves the table as it was. Lookups come in two forms, one
 * logging an unknown name and one silent.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/render/AtlasPlist.h"
#include "engine/render/TextureCache.h"

#include <filesystem>
#include <memory>

namespace eng {

namespace {
// Held by pointer so that purge() can destroy the cache and the next getInstance() can start an
// empty one.
std::unique_ptr<SpriteFrameCache>& instance() {
    static std::unique_ptr<SpriteFrameCache> cache;
    return cache;
}

// Kept outside the cache object, so the count goes on across a purge instead of starting again at
// a value already seen.
std::uint64_t currentGeneration = 0;

// The sheet's picture as an asset name: next to the property list; when the list names none, the list's
// own name with ".png".
std::string sheetPictureName(const std::string& plist, const std::string& textureFileName) {
    const std::filesystem::path list(plist);
    // For "sheets/hero.plist", no name gives "sheets/hero.png", and the name "other.png" gives
    // "sheets/other.png".
    if (textureFileName.empty()) {
        return std::filesystem::path(list).replace_extension(".png").string();
    }
    return (list.parent_path() / textureFileName).string();
}

// Whether the frame's region of the sheet (turned when the frame is rotated) lies within the picture.
bool fitsPicture(const AtlasFrameLayout& frame, const Texture& picture) {
    // A rotated frame shown as 30 by 10 takes up 10 by 30 in the sheet: at x 50 of a picture 64
    // wide it ends at 60 and fits, while unrotated it would end at 80. Ending exactly on the edge
    // still fits.
    const Size region = frame.rotated ? Size{frame.rect.size.height, frame.rect.size.width} : frame.rect.size;
    return frame.rect.origin.x >= 0 && frame.rect.origin.y >= 0 &&
           frame.rect.origin.x + region.width <= static_cast<float>(picture.getPixelsWide()) &&
           frame.rect.origin.y + region.height <= static_cast<float>(picture.getPixelsHigh());
}
} // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    if (!instance()) {
        instance() = std::make_unique<SpriteFrameCache>();
    }
    return instance().get();
}

void SpriteFrameCache::purge() {
    instance().reset();
    ++currentGeneration;
}

std::uint64_t SpriteFrameCache::generation() { return currentGeneration; }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    std::optional<std::string> text = FileUtils::readAsset(plist);
    if (!text) {
        logWarning("SpriteFrameCache: cannot read sheet '%s' (%s)", plist.c_str(),
                   FileUtils::fullPathForAsset(plist).c_str());
        return false;
    }
    std::string error;
    std::optional<AtlasLayout> layout = AtlasPlist::parse(*text, error);
    if (!layout) {
        logWarning("SpriteFrameCache: broken sheet '%s': %s", plist.c_str(), error.c_str());
        return false;
    }
    // The texture cache has logged the missing picture itself.
    Texture* texture =
        TextureCache::getInstance()->addImage(sheetPictureName(plist, layout->textureFileName));
    if (!texture) {
        return false;
    }
    // A picture too small for the sheet (another sheet's, or cut short) would show what lies past its edge.
    std::size_t outside = 0;
    const AtlasFrameLayout* firstOutside = nullptr;
    for (const AtlasFrameLayout& frame : layout->frames) {
        if (!fitsPicture(frame, *texture)) {
            // Only the first misfit is remembered for the log; the others are just counted, so a
            // wrong picture gives one line instead of one per frame.
            firstOutside = firstOutside ? firstOutside : &frame;
            ++outside;
            continue;
        }
        addSpriteFrame(
            SpriteFrame::create(texture, frame.rect, frame.rotated, frame.offset, frame.originalSize),
            frame.name);
    }
    if (firstOutside) {
        logWarning("SpriteFrameCache: sheet '%s': its picture is %d x %d, too small for %zu of its frames "
                   "(the first: '%s'); they are left out",
                   plist.c_str(), texture->getPixelsWide(), texture->getPixelsHigh(), outside,
                   firstOutside->name.c_str());
    }
    // Left-out frames do not make the load fail: the result is true even if none of them fitted.
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    // Replacing a name releases only the cache's reference, so a sprite showing the old frame
    // keeps it.
    _frames.insert_or_assign(name, RefPtr<SpriteFrame>(frame));
    ++currentGeneration;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    _frames.erase(name);
    // Counted even when the name was not there, so a new generation does not prove that a frame
    // changed.
    ++currentGeneration;
}

void SpriteFrameCache::removeSpriteFrames() {
    _frames.clear();
    ++currentGeneration;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(std::string_view name) const {
    SpriteFrame* frame = findSpriteFrame(name);
    if (!frame) {
        // A string_view need not end in a null character, so its length is passed along.
        logWarning("SpriteFrameCache: no sprite frame '%.*s'", static_cast<int>(name.size()), name.data());
    }
    return frame;
}

SpriteFrame* SpriteFrameCache::findSpriteFrame(std::string_view name) const {
    auto found = _frames.find(name);
    return found == _frames.end() ? nullptr : found->second.get();
}

} // namespace eng
