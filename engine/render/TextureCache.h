#pragma once
// The process's pictures by asset name: each file is read and decoded once, then shared. While a renderer
// is attached to the director, pictures decode ahead on worker threads from the moment they are loaded
// (see Texture); without one they decode only if someone asks for their pixels.

#include "engine/core/RefPtr.h"
#include "engine/core/TextMap.h"
#include "engine/render/Texture.h"

#include <string>
#include <string_view>

namespace eng {

class TextureCache {
public:
    static TextureCache* getInstance();
    // Drops the cache with every texture it holds (textures still in use live on); tests call it between
    // cases.
    static void purge();

    TextureCache() = default;
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The picture of that asset name (relative to the assets folder), loaded on first use; null with one log
    // line naming the file when it cannot be read or decoded.
    Texture* addImage(std::string_view name);
    // Null when the name has not been loaded.
    Texture* getTextureForKey(std::string_view name) const;
    void removeTextureForKey(const std::string& name) { _textures.erase(name); }
    void removeAllTextures() { _textures.clear(); }
    // How many pictures it holds.
    std::size_t size() const { return _textures.size(); }

private:
    TextMap<RefPtr<Texture>> _textures;
};

} // namespace eng
