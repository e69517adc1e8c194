/*
 * Opens a path once, checks through the descriptor that it is a regular file within the size
 * limit, then reads it in chunks into a string. Because fstat and read share that descriptor, the
 * file checked is the file read, even if the path is replaced meanwhile.
 */
#include "engine/core/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {

namespace {

// Called once S_ISREG has failed; a type that none of these tests matches gets the last wording.
const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISFIFO(mode)) {
        return "a FIFO";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return "not a regular file";
}

RegularFileRead failed(RegularFileRead::Outcome outcome, std::string why) {
    RegularFileRead read;
    read.outcome = outcome;
    read.why = std::move(why);
    return read;
}

// Must run straight after the failing call, before another one such as close() can overwrite
// errno.
RegularFileRead unreadable() {
    return failed(RegularFileRead::Outcome::UNREADABLE,
                  std::string("cannot be read: ") + std::strerror(errno));
}

// Reads at most `maxBytes` + 1 bytes: one more than allowed is enough to know the file is too large.
RegularFileRead readOpened(int fd, std::size_t maxBytes) {
    RegularFileRead read;
    char chunk[4096];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return unreadable();
        }
        if (got == 0) {
            break;
        }
        read.bytes.append(chunk, static_cast<std::size_t>(got));
        // The size from fstat is out of date if the file grows meanwhile, so the limit is checked
        // again after each chunk. With a limit of 10, a total of 10 passes and 11 fails.
        if (read.bytes.size() > maxBytes) {
            return failed(RegularFileRead::Outcome::TOO_LARGE,
                          "holds more than " + std::to_string(maxBytes) + " bytes");
        }
    }
    read.outcome = RegularFileRead::Outcome::READ;
    return read;
}

} // namespace

RegularFileRead readRegularFile(const std::string& path, std::size_t maxBytes) {
    // Opening a FIFO without O_NONBLOCK waits for a writer; with it, the open returns at once.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // A default RegularFileRead already says MISSING with an empty why, so only other errors
        // need a message.
        return errno == ENOENT ? RegularFileRead{} : unreadable();
    }
    struct stat status {};
    RegularFileRead read;
    if (::fstat(fd, &status) != 0) {
        read = unreadable();
    } else if (!S_ISREG(status.st_mode)) {
        read = failed(RegularFileRead::Outcome::NOT_REGULAR, std::string("is ") + kindOf(status.st_mode));
    } else if (static_cast<unsigned long long>(status.st_size) > maxBytes) {
        read = failed(RegularFileRead::Outcome::TOO_LARGE,
                      "holds more than " + std::to_string(maxBytes) + " bytes");
    } else {
        read = readOpened(fd, maxBytes);
    }
    ::close(fd);
    return read;
}

} // namespace eng
