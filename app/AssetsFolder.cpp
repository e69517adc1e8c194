#include "app/AssetsFolder.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <filesystem>

std::string whyAssetsFolderUnusable(const std::string& folder) {
    if (folder.empty()) {
        return "is not named";
    }
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(folder, error);
    if (!std::filesystem::exists(status)) {
        return "does not exist";
    }
    if (!std::filesystem::is_directory(status)) {
        return "is not a folder";
    }
    // Listing it is what tells: a folder without read permission exists and is a folder all the same.
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr) {
        return std::string("cannot be read (") + std::strerror(errno) + ")";
    }
    ::closedir(listing);
    return {};
}
