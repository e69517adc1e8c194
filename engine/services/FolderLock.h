#pragma once
// A lock on a folder, held while the object lives: two copies of the game saving in one data folder would
// replace each other's file and share its temporary one, so only the first to take the lock saves. The
// lock is the system's advisory lock on the folder itself (flock), so nothing is added to the folder, and
// the system lets it go when the process ends however it ends.

#include <string>

namespace eng {

class FolderLock {
public:
    enum class Outcome {
        // This object holds the lock.
        TAKEN,
        // Another process (or another lock of this one) holds it.
        HELD_ELSEWHERE,
        // The folder cannot be locked here (a file system without locks); nothing stops a second saver.
        UNAVAILABLE,
    };

    FolderLock() = default;
    ~FolderLock() { release(); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Lets go of any lock held, then tries the folder's without waiting.
    Outcome take(const std::string& folder);
    void release();

private:
    int _fd = -1;
};

} // namespace eng
