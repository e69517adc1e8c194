/*
 * Combines the digest of the compiled-in run sources with that of the assets into one hash, as
 * text. The assets' digest is cached with the folder it came from, so current() reads it again
 * once the assets root has changed; new assets in the same folder need a call to
 * readAssetsDigest().
 */
#include "data/RunIdentity.h"

#include "data/ReplayFile.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"

#include <cstdio>
#include <optional>

namespace RunIdentity {

namespace {

// The assets folder the digest was read from, and the digest.
std::optional<std::string> readFrom;
std::string digest;

const std::string& assetsDigest() {
    // `readFrom` starts without a value, which equals no path, so the first call reads.
    if (readFrom != eng::FileUtils::getAssetsRoot()) {
        readAssetsDigest();
    }
    return digest;
}

} // namespace

void readAssetsDigest() {
    const std::string& root = eng::FileUtils::getAssetsRoot();
    readFrom = root;
    const std::optional<std::string> text = eng::FileUtils::readAsset(ASSETS_DIGEST_FILE);
    if (!text) {
        eng::logWarning("replays: the assets in %s have no %s; their runs count as runs of their own",
                        root.c_str(), ASSETS_DIGEST_FILE);
    }
    // A failed read counts as done, since `readFrom` is already set: current() neither retries nor
    // warns again for this folder.
    digest = text.value_or("");
}

std::string current() {
    const std::uint64_t hash = ReplayFile::checksum(std::string(runSourcesDigest()) + "/" + assetsDigest());
    // Sixteen digits, padded with zeros, and the terminator.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}

} // namespace RunIdentity
