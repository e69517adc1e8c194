#include "desktop/RunnerFiles.h"

#include "app/AssetsFolder.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace desktop {

namespace {

namespace fs = std::filesystem;

// The trace's name for standard output.
constexpr std::string_view STANDARD_OUTPUT = "-";

std::string failure(const char* option, const std::string& path, const std::string& why) {
    return std::string(option) + " " + path + ": " + why;
}

// Why `path` cannot be written, or empty. Opening it is not enough: some files open for writing and take
// no bytes (/proc/version), which a write of nothing tells. A file made for the check is removed again.
std::string whyNotWritable(const std::string& path) {
    std::error_code ignored;
    const bool existed = fs::exists(path, ignored);
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (file < 0) {
        return std::strerror(errno);
    }
    const bool writes = ::write(file, "", 0) == 0;
    const int writeError = errno;
    ::close(file);
    if (!existed) {
        fs::remove(path, ignored);
    }
    return writes ? std::string() : std::strerror(writeError);
}

std::string checkOutput(const char* option, const std::string& path) {
    if (path.empty()) {
        return {};
    }
    const std::string why = whyNotWritable(path);
    return why.empty() ? why : failure(option, path, "cannot be written (" + why + ")");
}

// A script is read once, as the run starts; a pipe is as good as a file, so only what can never be read
// is refused here.
std::string checkInput(const std::string& path) {
    if (path.empty()) {
        return {};
    }
    std::error_code error;
    if (fs::is_directory(path, error)) {
        return failure("--input", path, "is a folder, not a script");
    }
    if (::access(path.c_str(), R_OK) != 0) {
        return failure("--input", path, std::string("cannot be read (") + std::strerror(errno) + ")");
    }
    return {};
}

// The folder is made if it is missing, as the game would make it, and must take a file.
std::string checkDataFolder(const std::string& folder) {
    if (folder.empty()) {
        return {};
    }
    std::error_code error;
    fs::create_directories(folder, error);
    if (error || !fs::is_directory(folder, error)) {
        return failure("--data-dir", folder, "is not a folder that can be made or used");
    }
    const std::string why = whyNotWritable((fs::path(folder) / ".tavoline-write-check").string());
    return why.empty() ? why : failure("--data-dir", folder, "takes no saved data (" + why + ")");
}

// The atlases and layouts the game's screens are built from. A folder holding none of them is not the
// game's assets (a wrong path); one lacking only some is a damaged tree, which the game plays on, each
// missing file logged with its fallback.
constexpr std::array GAME_FILES = {"hero.plist",   "sprite.plist", "boss.plist",      "CoverUI.json",
                                   "bgLayer.json", "HelpUI.json",  "RankListUI.json", "shopLayer.json",
                                   "PauseUI.json", "OverUI.json",  "reviveLayer.json"};

std::string checkAssetsFolder(const std::string& folder) {
    if (folder.empty()) {
        return {};
    }
    if (const std::string why = whyAssetsFolderUnusable(folder); !why.empty()) {
        return failure("--assets", folder, why);
    }
    std::error_code error;
    for (const char* name : GAME_FILES) {
        if (fs::exists(fs::path(folder) / name, error)) {
            return {};
        }
    }
    return failure("--assets", folder,
                   "holds none of the game's files (hero.plist, CoverUI.json and the others)");
}

} // namespace

std::string checkRunnerFiles(const RunnerOptions& options) {
    std::vector<std::string> problems = {
        checkAssetsFolder(options.assetsDir),
        checkInput(options.inputFile),
        options.traceFile == STANDARD_OUTPUT ? std::string() : checkOutput("--trace", options.traceFile),
        checkOutput("--events", options.eventsFile),
        checkOutput("--record-input", options.recordInputFile),
        checkOutput("--timings", options.timingsFile),
        checkDataFolder(options.dataDir),
    };
    for (const ScreenshotRequest& screenshot : options.screenshots) {
        problems.push_back(checkOutput("--screenshot", screenshot.file));
    }
    for (const std::string& problem : problems) {
        if (!problem.empty()) {
            return problem;
        }
    }
    return {};
}

} // namespace desktop
