#pragma once
// The process's pictures by asset name: each file is read and decoded once, then shared. While a renderer
// is attached to the director, pictures decode ahead on worker threads from the moment they are loaded
// (see Texture); without one they decode only if someone asks for their pixels. A picture on its way
// (FileUtils.h) is an awaited texture until it arrives. Where there are no worker threads (a browser
// build) a picture that arrives is loaded at once, asked for or not, and decoded a slice at a time in the
// frame loop's spare time (decodeArrivedSlice()), so the frame that first draws it finds its pixels ready.

#include "engine/core/RefPtr.h"
#include "engine/core/TextMap.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

#include <deque>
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

    // The picture of that name is on its way and will have that size (FileUtils::expectAsset).
    void expectPicture(std::string name, PictureSize size);
    // It is in the assets folder now: an awaited texture of it gets its pixels; one line names the file
    // when they cannot be had (the texture then stays empty).
    void pictureArrived(std::string_view name);
    // Decodes one slice of the oldest arrived picture still to decode; false, having done nothing, once
    // none is left. A picture drawn before its turn has decoded on the spot and is passed over.
    bool decodeArrivedSlice();

private:
    TextMap<RefPtr<Texture>> _textures;
    TextMap<PictureSize> _expected;
    std::deque<RefPtr<Texture>> _arrivedToDecode;
};

} // namespace eng
