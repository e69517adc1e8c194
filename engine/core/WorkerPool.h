#pragma once
// A few threads that run jobs off the main thread, oldest first: the engine decodes pictures on them
// while the main thread builds the scene that will show them.
//
// Whoever needs a job's result calls finish(). A job a worker is running is waited for; a job no worker
// has taken yet is run by the caller itself at once, so what the main thread needs now never waits behind
// what it will need later. Jobs touch only what they own (their input, their result): they never call
// into the scene graph, which stays the main thread's alone. The pool's threads start with its first job
// and are joined when the pool goes at the end of the process; a job still queued then is left to
// whoever finishes it.

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

class WorkerPool {
public:
    class Job {
    public:
        explicit Job(std::function<void()> work) : _work(std::move(work)) {}
        Job(const Job&) = delete;
        Job& operator=(const Job&) = delete;

        // Returns once the job has run: here and now unless a worker has taken it.
        void finish();

    private:
        friend class WorkerPool;
        // True for the one caller who gets to run the job.
        bool claim();
        void run();

        std::function<void()> _work;
        std::mutex _mutex;
        std::condition_variable _ran;
        bool _claimed = false;
        bool _finished = false;
    };

    // The process's pool: one thread fewer than the machine has cores, at most three.
    static WorkerPool& shared();

    // With no threads every job runs when it is finished, on the thread that finishes it.
    explicit WorkerPool(unsigned threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // False where the build cannot start threads: a job submitted then waits for whoever finishes it.
    bool hasThreads() const { return _threadCount > 0; }
    // Queues the job for the next free worker.
    void submit(std::shared_ptr<Job> job);

private:
    void work();

    unsigned _threadCount;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::shared_ptr<Job>> _queue;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

} // namespace eng
