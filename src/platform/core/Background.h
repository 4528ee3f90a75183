#pragma once

#include <functional>
#include <future>
#include <memory>

namespace ct::Background {

/// Runs `job` on one of a few threads that are kept for work beside the frame, such as decoding pictures. Jobs start
/// in the order given. Few threads that live on keep the C library's heaps for threads few, and reused.
void Post(std::function<void()> job);

/// The same, with the job's result to wait for.
template <class Result>
std::future<Result> Run(std::function<Result()> job) {
    auto task = std::make_shared<std::packaged_task<Result()>>(std::move(job));
    std::future<Result> result = task->get_future();
    Post([task] { (*task)(); });
    return result;
}

}  // namespace ct::Background
