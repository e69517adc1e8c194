/*
 * Runs queued jobs on worker threads, or on the thread that calls finish() if no worker has taken
 * them. Both routes go through claim(), which succeeds once per job, so the work runs at most
 * once. The pool's mutex guards the queue and the stop flag; a job's own mutex guards its claimed
 * and finished flags.
 */
#include "engine/core/WorkerPool.h"

#include <algorithm>
#include <utility>

namespace eng {

void WorkerPool::Job::finish() {
    if (claim()) {
        run();
        return;
    }
    std::unique_lock lock(_mutex);
    _ran.wait(lock, [this] { return _finished; });
}

bool WorkerPool::Job::claim() {
    std::lock_guard lock(_mutex);
    return !std::exchange(_claimed, true);
}

void WorkerPool::Job::run() {
    // Runs outside the lock, so another thread's claim() fails at once instead of blocking until
    // the work ends.
    _work();
    std::lock_guard lock(_mutex);
    _finished = true;
    _ran.notify_all();
}

namespace {

// One thread fewer than the cores, at most three; none where the build cannot start threads (a browser
// build without them).
unsigned workerThreads() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return 0;
#else
    const unsigned cores = std::thread::hardware_concurrency();
    // Eight cores give min(7, 3) = 3 and one core gives 0; an unreported count falls back to 1.
    return cores == 0 ? 1 : std::min(cores - 1, 3u);
#endif
}

} // namespace

WorkerPool& WorkerPool::shared() {
    static WorkerPool pool(workerThreads());
    return pool;
}

WorkerPool::WorkerPool(unsigned threads) : _threadCount(threads) {}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    for (std::thread& thread : _threads) {
        thread.join();
    }
}

void WorkerPool::submit(std::shared_ptr<Job> job) {
    if (_threadCount == 0) {
        return; // whoever finishes the job runs it
    }
    {
        std::lock_guard lock(_mutex);
        _queue.push_back(std::move(job));
        if (_threads.size() < _threadCount) {
            _threads.emplace_back([this] { work(); });
        }
    }
    _wake.notify_one();
}

void WorkerPool::work() {
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
            if (_stopping) {
                return;
            }
            job = std::move(_queue.front());
            _queue.pop_front();
        }
        // finish() may have claimed the job while it was queued; then it is just dropped here.
        if (job->claim()) {
            job->run();
        }
    }
}

} // namespace eng
