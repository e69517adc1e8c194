/*
 * Runs jobs through pools with and without workers and checks that finish leaves a job done, run
 * once, whoever ran it. The second test holds the sole worker inside a job, so that the next job
 * can get done only by running on the thread that calls finish.
 */
#include "engine/core/WorkerPool.h"

#include <atomic>
#include <future>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace eng {
namespace {

TEST(WorkerPoolTest, EveryJobRunsOnceAndIsDoneWhenFinishReturns) {
    // With 0 threads no worker exists, so every job has to run inside finish.
    for (unsigned threads : {3u, 0u}) {
        SCOPED_TRACE(threads);
        WorkerPool pool(threads);
        std::vector<int> runs(64, 0);
        std::vector<std::shared_ptr<WorkerPool::Job>> jobs;
        for (int& count : runs) {
            jobs.push_back(std::make_shared<WorkerPool::Job>([&count] { ++count; }));
            pool.submit(jobs.back());
        }
        for (const std::shared_ptr<WorkerPool::Job>& job : jobs) {
            job->finish();
            // A second finish must not run the job again: its count stays 1.
            job->finish();
        }
        EXPECT_EQ(runs, std::vector<int>(64, 1));
    }
}

TEST(WorkerPoolTest, AJobNoWorkerHasTakenRunsOnTheCallerAtOnce) {
    WorkerPool pool(1);
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> busy{false};
    auto blocking = std::make_shared<WorkerPool::Job>([&] {
        busy = true;
        released.wait();
    });
    pool.submit(blocking);
    // Without this wait the worker might still be free to take the second job.
    while (!busy) {
        std::this_thread::yield();
    }
    std::thread::id ranOn;
    auto needed = std::make_shared<WorkerPool::Job>([&ranOn] { ranOn = std::this_thread::get_id(); });
    pool.submit(needed);
    needed->finish(); // the only worker is busy: waiting for it would never end
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    release.set_value();
    blocking->finish();
}

} // namespace
} // namespace eng
