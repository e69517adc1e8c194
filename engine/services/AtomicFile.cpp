/*
 * Puts new bytes in place of a file through a chain of system calls: writeTemporary() fills and
 * syncs a temporary file, replaceFileAtomically() renames it over the target, and syncFolder()
 * makes the rename durable. The chain ends at the first step that fails, and its reason goes into
 * whyFailed. Steps ask mayTake() first, which can fail them without the call being made. Nothing
 * here locks and the temporary name depends on the path alone, so replacements of one path must
 * not overlap.
 */
#include "engine/services/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace eng {

// Weak, so that a test build's definition (testing/AtomicFileFaults.cpp) takes its place at link time.
[[gnu::weak]] bool atomicFileStepMayRun(AtomicFileStep, const std::string&) { return true; }

namespace {

// False when a test has chosen to fail this step; the step's system call is then not made.
bool mayTake(AtomicFileStep step, const std::string& path) {
    if (!atomicFileStepMayRun(step, path)) {
        // The callers build their message from errno, so a step refused here reads like one the
        // system failed.
        errno = EIO;
        return false;
    }
    return true;
}

// Reads errno, so it has to come before the ::close() of a failure path, which may overwrite it.
std::string describe(const char* step, const std::string& path) {
    return std::string(step) + " " + path + ": " + std::strerror(errno);
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // A write may take fewer bytes than offered: of 10 bytes it may take 4, and the next round
        // offers the other 6.
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            // A signal interrupted the call before it wrote anything, so the same bytes are
            // offered again.
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Fills the temporary file; on failure it is closed but still on disk.
bool writeTemporary(const std::string& path, const std::string& temporary, std::string_view bytes,
                    std::string& whyFailed) {
    int fd = mayTake(AtomicFileStep::CREATE_TEMPORARY, path)
                 ? ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)
                 : -1;
    if (fd < 0) {
        whyFailed = describe("cannot create", temporary);
        return false;
    }
    if (!mayTake(AtomicFileStep::WRITE, path) || !writeAll(fd, bytes)) {
        whyFailed = describe("cannot write", temporary);
        ::close(fd);
        return false;
    }
    // The content has to be on disk before the rename; otherwise a power cut could keep the new
    // name but lose the bytes.
    if (!mayTake(AtomicFileStep::SYNC, path) || ::fsync(fd) != 0) {
        whyFailed = describe("cannot sync", temporary);
        ::close(fd);
        return false;
    }
    // Some file systems report a failed write-back only here.
    if (!mayTake(AtomicFileStep::CLOSE, path)) {
        whyFailed = describe("cannot close", temporary);
        ::close(fd);
        return false;
    }
    // A failed close is not tried again: on Linux the descriptor is already released, and another
    // thread may have been given its number.
    if (::close(fd) != 0) {
        whyFailed = describe("cannot close", temporary);
        return false;
    }
    return true;
}

std::string folderOf(const std::string& path) {
    std::string parent = std::filesystem::path(path).parent_path().string();
    // "data/save.json" gives "data"; a bare "save.json" has no parent, and an empty name could not
    // be opened, so the current folder stands in.
    return parent.empty() ? std::string(".") : parent;
}

bool syncFolder(const std::string& path, const std::string& folder, std::string& whyFailed) {
    int fd = mayTake(AtomicFileStep::OPEN_FOLDER, path)
                 ? ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                 : -1;
    if (fd < 0) {
        whyFailed = describe("cannot open folder", folder);
        return false;
    }
    bool synced = mayTake(AtomicFileStep::SYNC_FOLDER, path) && ::fsync(fd) == 0;
    if (!synced) {
        whyFailed = describe("cannot sync folder", folder);
    }
    ::close(fd);
    return synced;
}

} // namespace

std::string temporaryPathFor(const std::string& path) { return path + ".tmp"; }

AtomicFilePaths::AtomicFilePaths(const std::string& replaced)
    : path(replaced), temporary(temporaryPathFor(replaced)), folder(folderOf(replaced)) {}

bool replaceFileAtomically(const std::string& path, std::string_view bytes, std::string& whyFailed) {
    return replaceFileAtomically(AtomicFilePaths(path), bytes, whyFailed);
}

bool replaceFileAtomically(const AtomicFilePaths& paths, std::string_view bytes, std::string& whyFailed) {
    const std::string& path = paths.path;
    const std::string& temporary = paths.temporary;
    bool created = writeTemporary(path, temporary, bytes, whyFailed);
    if (created &&
        (!mayTake(AtomicFileStep::RENAME, path) || ::rename(temporary.c_str(), path.c_str()) != 0)) {
        whyFailed = describe("cannot rename over", path);
        created = false;
    }
    if (!created) {
        // Only remove what this call made: a directory in the way belongs to someone else.
        std::error_code ignored;
        if (std::filesystem::is_regular_file(temporary, ignored)) {
            // An error here goes to ignored, so whyFailed keeps the step that failed first.
            std::filesystem::remove(temporary, ignored);
        }
        return false;
    }
    // From here on there is nothing to clean up, as the rename has used up the temporary name.
    return syncFolder(path, paths.folder, whyFailed);
}

} // namespace eng
