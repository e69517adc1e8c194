/*
 * Spreads jobs over threads that share one atomic index, each thread claiming the next job until
 * none is left, and returns the failure messages in job order.
 */
#include "tools/baker/ParallelJobs.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

namespace baker {

std::vector<std::string> runInParallel(const std::vector<std::function<void()>>& jobs) {
    std::vector<std::string> failures(jobs.size());
    std::atomic<std::size_t> next = 0;
    auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            try {
                jobs[i]();
            } catch (const std::exception& error) {
                failures[i] = error.what();
            }
        }
    };
    // hardware_concurrency may return 0, hence the lower bound.
    const unsigned threadCount = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
    std::vector<std::thread> threads;
    // Starts at 1 because the calling thread works too.
    for (unsigned i = 1; i < threadCount; ++i) {
        threads.emplace_back(work);
    }
    work();
    for (std::thread& thread : threads) {
        thread.join();
    }
    // Jobs that did not throw left an empty string in their slot.
    std::erase(failures, std::string());
    return failures;
}

} // namespace baker
