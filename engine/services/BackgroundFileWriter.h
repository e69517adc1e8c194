#pragma once
// Replaces one file again and again (AtomicFile.h: temporary file, sync, rename, folder sync) on a thread
// of its own, so that whoever saves never waits for the disk. write() hands over the file's whole next
// text and returns at once; a text handed over while an earlier one still waits takes its place, so saves
// that come faster than the disk are coalesced and only the newest is written. Each write is the same
// atomic sequence as before: a kill at any moment leaves the old file or the new one.
//
// The thread starts with the first write and is joined when the writer goes, after the last text handed
// over is on disk: a shutdown waits for the last write and nothing else does. The thread logs nothing and
// calls nothing of its owner's; the owner collects what became of the writes on its own thread. A writer
// made without a thread (or in a build without threads) writes at once, on the caller's thread.
//
// Saving takes no heap memory once the buffers have grown to the file's size: a text is copied into a
// buffer kept for the purpose, and the thread swaps it with its own.

#include "engine/services/AtomicFile.h"

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace eng {

class BackgroundFileWriter {
public:
    // What became of the writes finished since the last collect().
    struct Outcomes {
        int written = 0;
        int failed = 0;
        // Whether the last of them succeeded; when it did not, why (AtomicFile's description).
        bool lastSucceeded = true;
        std::string lastFailure;
    };

    // `expectedBytes` is what the buffers reserve.
    BackgroundFileWriter(AtomicFilePaths paths, bool onThread, std::size_t expectedBytes);
    ~BackgroundFileWriter();
    BackgroundFileWriter(const BackgroundFileWriter&) = delete;
    BackgroundFileWriter& operator=(const BackgroundFileWriter&) = delete;

    bool writesOnThread() const { return _onThread; }
    void write(std::string_view text);
    // Returns once every text handed over has been written, or has failed.
    void wait();
    // Without waiting.
    Outcomes collect();

private:
    void work();
    void record(bool succeeded, const std::string& whyFailed);

    const AtomicFilePaths _paths;
    const bool _onThread;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    // The newest text not yet taken by the thread, and the one it writes.
    std::string _pending;
    std::string _writing;
    bool _hasPending = false;
    bool _busy = false;
    bool _stopping = false;
    Outcomes _outcomes;
    std::string _whyFailed; // for writes made at once
    std::thread _thread;
};

} // namespace eng
