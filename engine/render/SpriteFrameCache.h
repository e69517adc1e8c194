#pragma once
// The process's sprite frames by name, filled from sheet property lists ("hero.plist"). A sheet's picture
// is named in its property list relative to the list's own folder and loaded through the texture cache.

#include "engine/core/RefPtr.h"
#include "engine/render/SpriteFrame.h"

#include <string>
#include <unordered_map>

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
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    // Null without a log line: for callers that only ask.
    SpriteFrame* findSpriteFrame(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name) { _frames.erase(name); }
    void removeSpriteFrames() { _frames.clear(); }
    // How many frames it holds.
    std::size_t size() const { return _frames.size(); }

private:
    std::unordered_map<std::string, RefPtr<SpriteFrame>> _frames;
};

} // namespace eng
