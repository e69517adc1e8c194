#include "data/RunIdentity.h"

#include "data/ReplayFile.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"

#include <cstdio>
#include <optional>

namespace RunIdentity {

namespace {

// The assets' digest, read once for each assets folder the game is given.
const std::string& assetsDigest() {
    static std::optional<std::string> readFrom;
    static std::string digest;
    const std::string& root = eng::FileUtils::getAssetsRoot();
    if (readFrom != root) {
        readFrom = root;
        const std::optional<std::string> text = eng::FileUtils::readAsset(ASSETS_DIGEST_FILE);
        if (!text) {
            eng::logWarning("replays: the assets in %s have no %s; their runs count as runs of their own",
                            root.c_str(), ASSETS_DIGEST_FILE);
        }
        digest = text.value_or("");
    }
    return digest;
}

} // namespace

std::string current() {
    const std::uint64_t hash = ReplayFile::checksum(std::string(runSourcesDigest()) + "/" + assetsDigest());
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}

} // namespace RunIdentity
