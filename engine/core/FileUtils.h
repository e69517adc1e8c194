#pragma once
// Where the game's files are: every asset name the game uses ("hero.plist", "music/jump.ogg") is
// relative to the assets folder the embedder gives at start-up.
//
// An embedder may start the game before every file is there (a browser's page fetches what its first
// frame does not need after it). It names those files on their way; one that is asked for before it lands
// is no error, and the texture cache and the audio fill in what asked for it when the embedder says it
// has landed (TextureCache::pictureArrived, Audio::soundArrived).

#include <optional>
#include <string>
#include <string_view>

namespace eng {

class FileUtils {
public:
    static void setAssetsRoot(const std::string& folder);
    static const std::string& getAssetsRoot();
    // The asset's path on disk (an absolute name is returned unchanged).
    static std::string fullPathForAsset(const std::string& name);
    static bool assetExists(const std::string& name);
    // The whole file as bytes; empty when it cannot be read (no log line: callers name what failed).
    static std::optional<std::string> readAsset(const std::string& name);

    static void expectAsset(std::string name);
    static bool isAssetOnItsWay(std::string_view name);
    // The file is in the assets folder now.
    static void assetArrived(std::string_view name);
};

} // namespace eng
