/*
 * Passes whole file texts from callers to one worker thread through two buffers. write() fills
 * _pending under _mutex and wakes work(), which swaps the text into _writing and replaces the file
 * with the lock released, so a newer text can be queued meanwhile. record() tallies results until
 * collect() takes them.
 */
#include "engine/services/BackgroundFileWriter.h"

#include <utility>

namespace eng {

namespace {
// Where the build cannot start threads (a browser build without them), every write is made at once.
constexpr bool THREADS_AVAILABLE =
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    false;
#else
    true;
#endif
} // namespace

BackgroundFileWriter::BackgroundFileWriter(AtomicFilePaths paths, bool onThread, std::size_t expectedBytes)
    : _paths(std::move(paths)), _onThread(onThread && THREADS_AVAILABLE) {
    _pending.reserve(expectedBytes);
    _writing.reserve(expectedBytes);
    _whyFailed.reserve(256);
}

BackgroundFileWriter::~BackgroundFileWriter() {
    if (!_thread.joinable()) {
        return;
    }
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_one();
    _thread.join();
}

void BackgroundFileWriter::write(std::string_view text) {
    if (!_onThread) {
        std::lock_guard lock(_mutex);
        record(replaceFileAtomically(_paths, text, _whyFailed), _whyFailed);
        return;
    }
    {
        std::lock_guard lock(_mutex);
        _pending.assign(text);
        _hasPending = true;
        // Started under the lock, the thread cannot look at _pending until this block ends.
        if (!_thread.joinable()) {
            _thread = std::thread([this] { work(); });
        }
    }
    _wake.notify_one();
}

void BackgroundFileWriter::wait() {
    std::unique_lock lock(_mutex);
    // _hasPending alone is not enough: it is already false while the thread is still writing the
    // text it took.
    _idle.wait(lock, [this] { return !_hasPending && !_busy; });
}

BackgroundFileWriter::Outcomes BackgroundFileWriter::collect() {
    std::lock_guard lock(_mutex);
    return std::exchange(_outcomes, Outcomes());
}

// The caller holds _mutex. A success leaves lastFailure as it was, so read it only when
// lastSucceeded is false.
void BackgroundFileWriter::record(bool succeeded, const std::string& whyFailed) {
    ++(succeeded ? _outcomes.written : _outcomes.failed);
    _outcomes.lastSucceeded = succeeded;
    if (!succeeded) {
        _outcomes.lastFailure = whyFailed;
    }
}

void BackgroundFileWriter::work() {
    std::unique_lock lock(_mutex);
    for (;;) {
        // The last text is written before the thread stops: a shutdown waits for it.
        _wake.wait(lock, [this] { return _stopping || _hasPending; });
        if (!_hasPending) {
            return;
        }
        // Swapping keeps the capacity of both buffers. Only this thread touches _writing, so it
        // can be read after the unlock.
        std::swap(_pending, _writing);
        _hasPending = false;
        _busy = true;
        lock.unlock();
        std::string whyFailed;
        const bool succeeded = replaceFileAtomically(_paths, _writing, whyFailed);
        lock.lock();
        record(succeeded, whyFailed);
        _busy = false;
        // If a newer text came in during the write, waiters sleep on until that one is done too.
        if (!_hasPending) {
            _idle.notify_all();
        }
    }
}

} // namespace eng
