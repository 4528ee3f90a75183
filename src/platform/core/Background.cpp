/*
 * Runs posted jobs on a small pool of threads that starts with the first post. Post queues a job
 * under the mutex and wakes one thread; the threads loop, take from the first-place queue before
 * the other, and run the job with the lock released.
 */
#include "platform/core/Background.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace ct::Background {
namespace {

constexpr unsigned kMostThreads = 4;

class Pool {
public:
    Pool() {
        // The hardware count may be 0 when it is unknown; the clamp still gives one thread.
        const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
        for (unsigned i = 0; i < count; ++i) threads.emplace_back([this] { Serve(); });
    }
    ~Pool() {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        for (std::thread& thread : threads) thread.join();
    }

    void Post(std::function<void()> job, Place place) {
        {
            const std::lock_guard lock(mutex);
            (place == Place::First ? firstJobs : jobs).push_back(std::move(job));
        }
        wake.notify_one();
    }

private:
    void Serve() {
        for (;;) {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !firstJobs.empty() || !jobs.empty(); });
            std::deque<std::function<void()>>& from = firstJobs.empty() ? jobs : firstJobs;
            // With both queues empty, the wait ends only for stopping, so jobs already queued
            // still run before the threads end.
            if (from.empty()) return;
            std::function<void()> job = std::move(from.front());
            from.pop_front();
            // Unlocked so that other threads can take jobs, and so that this job may itself call
            // Post.
            lock.unlock();
            job();
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> firstJobs, jobs;
    bool stopping = false;
    std::vector<std::thread> threads;
};

}  // namespace

void Post(std::function<void()> job, Place place) {
    static Pool pool;
    pool.Post(std::move(job), place);
}

}  // namespace ct::Background
