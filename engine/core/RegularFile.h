#pragma once
// Reading a small file the game keeps for itself (its settings), trusting nothing about what stands at the
// path: only a regular file is read, since a FIFO would hold the start up for ever and a device such as
// /dev/zero never ends, and only up to a size no such file comes near.

#include <cstddef>
#include <string>

namespace eng {

struct RegularFileRead {
    enum class Outcome {
        READ,
        // Nothing at the path (a link to nothing included).
        MISSING,
        // A folder, a FIFO, a device or a socket.
        NOT_REGULAR,
        TOO_LARGE,
        UNREADABLE,
    };
    Outcome outcome = Outcome::MISSING;
    // The file's bytes when READ.
    std::string bytes;
    // What stands in the way, for a log line (empty when READ or MISSING): "is a FIFO", "holds more than
    // 1048576 bytes", "cannot be read: Permission denied".
    std::string why;
};

// The file at `path` when it is a regular file of at most `maxBytes` bytes. Never blocks on what is not a
// regular file, and never reads more than `maxBytes` + 1 bytes.
RegularFileRead readRegularFile(const std::string& path, std::size_t maxBytes);

} // namespace eng
