#pragma once
// Where the game's files are: every asset name the game uses ("hero.plist", "music/jump.ogg") is
// relative to the assets folder the embedder gives at start-up.

#include <optional>
#include <string>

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
};

} // namespace eng
