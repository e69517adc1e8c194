#pragma once
// The process's sprite frames by name, filled from sheet property lists ("hero.plist"). A sheet's picture
// is named in its property list relative to the list's own folder and loaded through the texture cache.

#include "engine/core/RefPtr.h"
#include "engine/core/TextMap.h"
#include "engine/render/SpriteFrame.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    // Drops the cache with its frames (frames still in use live on); tests call it between cases.
    static void purge();

    SpriteFrameCache() = default;
    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

    // Adds every frame of the sheet (an asset name); a frame name already known is replaced. A missing
    // or broken list, or a missing picture, logs one line naming the file and adds nothing.
    // Returns whether the sheet was loaded.
    bool addSpriteFramesWithFile(const std::string& plist);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null with one log line naming the frame when it is unknown.
    SpriteFrame* getSpriteFrameByName(std::string_view name) const;
    // Null without a log line: for callers that only ask.
    SpriteFrame* findSpriteFrame(std::string_view name) const;
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames();
    // How many frames it holds.
    std::size_t size() const { return _frames.size(); }
    // Changes whenever a frame is added, replaced or removed, and at a purge: what was built from the
    // frames of another generation (a kept animation) may not show what the cache holds now.
    static std::uint64_t generation();

private:
    TextMap<RefPtr<SpriteFrame>> _frames;
};

} // namespace eng
