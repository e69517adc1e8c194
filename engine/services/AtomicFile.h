#pragma once
// Replacing a file so that a crash or power cut at any moment leaves either the old or the new content on
// disk, never a torn, empty or missing file: the bytes go to a temporary file in the same folder, which is
// synced, closed and renamed over the old one, and then the folder itself is synced so the rename lasts.

#include <string>
#include <string_view>

namespace eng {

// The temporary file the replacement writes first: "<path>.tmp". A stale one left by a crash is harmless
// (it is never read) and is overwritten by the next replacement.
std::string temporaryPathFor(const std::string& path);

// The paths a replacement of `path` works with, found once for a file that is replaced again and again
// (a replacement with them takes no heap memory unless it fails).
struct AtomicFilePaths {
    AtomicFilePaths() = default;
    explicit AtomicFilePaths(const std::string& path);

    std::string path;
    std::string temporary; // temporaryPathFor(path)
    std::string folder;    // the folder to sync after the rename
};

// Writes bytes to path atomically. On failure returns false, removes the temporary file, leaves the old
// file as it was and puts a short description of the failed step in whyFailed. A failure to sync the
// folder comes after the rename: the file then holds the new bytes, which may not outlast a power cut.
bool replaceFileAtomically(const AtomicFilePaths& paths, std::string_view bytes, std::string& whyFailed);
bool replaceFileAtomically(const std::string& path, std::string_view bytes, std::string& whyFailed);

// The steps of one replacement, in order; each is one system call.
enum class AtomicFileStep { CREATE_TEMPORARY, WRITE, SYNC, CLOSE, RENAME, OPEN_FOLDER, SYNC_FOLDER };

// Asked before each step of every replacement with the file being replaced; false makes that step fail as if
// the system had refused it (EIO). The engine's own answer is always yes, and it is weak: the testing
// library links one that tests steer (testing/AtomicFileFaults.h), so the product carries no fault hook.
bool atomicFileStepMayRun(AtomicFileStep step, const std::string& path);

} // namespace eng
