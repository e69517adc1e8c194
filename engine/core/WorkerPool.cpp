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
    _work();
    std::lock_guard lock(_mutex);
    _finished = true;
    _ran.notify_all();
}

WorkerPool& WorkerPool::shared() {
    static WorkerPool pool(std::clamp(std::thread::hardware_concurrency(), 2u, 4u) - 1);
    return pool;
}

WorkerPool::WorkerPool(unsigned threads) : _threadCount(std::max(threads, 1u)) {}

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
        if (job->claim()) {
            job->run();
        }
    }
}

} // namespace eng
