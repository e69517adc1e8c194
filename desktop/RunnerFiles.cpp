#include "desktop/RunnerFiles.h"

#include "app/AssetsFolder.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>
#include <utility>
#include <vector>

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

// An option with the file it names.
struct NamedFile {
    const char* option;
    std::string path;
};

std::vector<NamedFile> named(std::vector<NamedFile> files) {
    std::erase_if(files, [](const NamedFile& file) { return file.path.empty(); });
    return files;
}

std::vector<NamedFile> inputsOf(const RunnerOptions& options) {
    return named({{"--input", options.inputFile}, {"--replay", options.replayFile}});
}

std::vector<NamedFile> outputsOf(const RunnerOptions& options) {
    std::vector<NamedFile> outputs = {
        {"--trace", options.traceFile == STANDARD_OUTPUT ? std::string() : options.traceFile},
        {"--events", options.eventsFile},
        {"--record-input", options.recordInputFile},
        {"--timings", options.timingsFile},
    };
    for (const ScreenshotRequest& screenshot : options.screenshots) {
        outputs.push_back({"--screenshot", screenshot.file});
    }
    return named(std::move(outputs));
}

// Two outputs written into one file would interleave into something neither reader can take, and an
// output over an input would destroy it (a script, a best run's replay) before it is read: a file an output
// names, under any spelling of its path, is refused when another option names it too.
std::string checkOutputsApart(const std::vector<NamedFile>& inputs, const std::vector<NamedFile>& outputs) {
    const auto resolved = [](const std::string& path) {
        std::error_code ignored;
        return fs::weakly_canonical(fs::absolute(path, ignored), ignored);
    };
    // Each file named so far, with the option that named it.
    std::vector<std::pair<fs::path, const char*>> taken;
    for (const NamedFile& input : inputs) {
        taken.emplace_back(resolved(input.path), input.option);
    }
    for (const NamedFile& output : outputs) {
        const fs::path path = resolved(output.path);
        const auto same = std::find_if(taken.begin(), taken.end(),
                                       [&path](const auto& file) { return file.first == path; });
        if (same != taken.end()) {
            return failure(output.option, output.path,
                           "is also named for " + std::string(same->second) +
                               ": an output needs a file of its own");
        }
        taken.emplace_back(path, output.option);
    }
    return {};
}

} // namespace

std::string checkRunnerFiles(const RunnerOptions& options) {
    const std::vector<NamedFile> outputs = outputsOf(options);
    std::vector<std::string> problems = {
        checkAssetsFolder(options.assetsDir),
        checkInput(options.inputFile),
        checkOutputsApart(inputsOf(options), outputs),
    };
    for (const NamedFile& output : outputs) {
        problems.push_back(checkOutput(output.option, output.path));
    }
    problems.push_back(checkDataFolder(options.dataDir));
    for (const std::string& problem : problems) {
        if (!problem.empty()) {
            return problem;
        }
    }
    return {};
}

} // namespace desktop
