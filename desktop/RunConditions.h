#pragma once
// What a run depends on besides its input: the clock, the random seed, the assets and the saved data.
// A headless run fixes all of them, so the same options replay the same run byte for byte; a window run
// fixes only what its command line names.

#include "desktop/RunnerOptions.h"

#include <string>

namespace desktop {

class RunConditions {
public:
    // Fixes the clock and the seed; picks the folders (making a temporary data folder when needed).
    explicit RunConditions(const RunnerOptions& options);
    // Unfixes the clock and the seed and removes a temporary data folder.
    ~RunConditions();
    RunConditions(const RunConditions&) = delete;
    RunConditions& operator=(const RunConditions&) = delete;

    const std::string& assetsFolder() const { return _assetsFolder; }
    // Empty when no folder could be had (the game then plays without saving).
    const std::string& dataFolder() const { return _dataFolder; }

private:
    std::string _assetsFolder;
    std::string _dataFolder;
    bool _dataFolderIsTemporary = false;
};

} // namespace desktop
