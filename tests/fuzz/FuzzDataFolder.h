#pragma once
// The data folder a fuzz target saves its inputs into: one a process, in memory where the machine offers
// it (fuzzing writes it thousands of times a second), removed when the process ends.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace fuzzsupport {

inline const std::filesystem::path& dataFolder() {
    static const std::filesystem::path made = [] {
        namespace fs = std::filesystem;
        const fs::path parent =
            fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        return parent / ("tavoline-fuzz-" + std::to_string(::getpid()));
    }();
    return made;
}

inline void removeDataFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder(), ignored);
}

// From LLVMFuzzerInitialize: the folder's name is made before the exit handler is registered, so that it
// outlives the handler.
inline void removeDataFolderAtExit() {
    dataFolder();
    std::atexit(&removeDataFolder);
}

} // namespace fuzzsupport
