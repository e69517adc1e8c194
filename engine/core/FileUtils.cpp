/*
 * Maps asset names to paths below one process-wide root folder, reads files whole, and tracks
 * which assets have been announced but have not landed. The root and the set of names are
 * function-local statics, so both are built on first use. Tracking goes by the exact name string
 * and never looks at the disk: a name is on its way from expectAsset() until assetArrived() gets
 * the same spelling.
 */
#include "engine/core/FileUtils.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace eng {

namespace {
std::string& assetsRoot() {
    static std::string root = ".";
    return root;
}

// The transparent comparator std::less<> lets find() and count() take a string_view without
// building a std::string.
std::set<std::string, std::less<>>& assetsOnTheirWay() {
    static std::set<std::string, std::less<>> names;
    return names;
}
} // namespace

void FileUtils::setAssetsRoot(const std::string& folder) { assetsRoot() = folder; }

const std::string& FileUtils::getAssetsRoot() { return assetsRoot(); }

std::string FileUtils::fullPathForAsset(const std::string& name) {
    if (!name.empty() && name.front() == '/') {
        return name;
    }
    return (std::filesystem::path(assetsRoot()) / name).string();
}

bool FileUtils::assetExists(const std::string& name) {
    std::error_code error;
    return std::filesystem::is_regular_file(fullPathForAsset(name), error);
}

std::optional<std::string> FileUtils::readAsset(const std::string& name) {
    std::ifstream in(fullPathForAsset(name), std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void FileUtils::expectAsset(std::string name) { assetsOnTheirWay().insert(std::move(name)); }

bool FileUtils::isAssetOnItsWay(std::string_view name) { return assetsOnTheirWay().count(name) > 0; }

// A name that was never announced, or has already arrived, is ignored.
void FileUtils::assetArrived(std::string_view name) {
    auto found = assetsOnTheirWay().find(name);
    if (found != assetsOnTheirWay().end()) {
        assetsOnTheirWay().erase(found);
    }
}

} // namespace eng
