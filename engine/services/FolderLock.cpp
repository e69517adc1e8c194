/*
 * Opens the folder itself and holds an exclusive flock on its descriptor until release() closes
 * it.
 */
#include "engine/services/FolderLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace eng {

FolderLock::Outcome FolderLock::take(const std::string& folder) {
    release();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return Outcome::UNAVAILABLE;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // errno is read before close(), which may overwrite it with its own error.
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        return held ? Outcome::HELD_ELSEWHERE : Outcome::UNAVAILABLE;
    }
    _fd = fd;
    return Outcome::TAKEN;
}

void FolderLock::release() {
    if (_fd >= 0) {
        ::close(_fd);
        _fd = -1;
    }
}

} // namespace eng
