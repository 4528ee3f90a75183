#pragma once

#include <functional>
#include <future>
#include <memory>

namespace ct::Background {

/// Where a job joins those that wait: behind them all, or ahead of all but the others that came first, for what the
/// next frames wait for while the pictures that wait only for their first drawing are still being decoded.
enum class Place { Last, First };

/// Runs `job` on one of a few threads that are kept for work beside the frame, such as decoding pictures. Jobs start
/// in the order given, within each place. Few threads that live on keep the C library's heaps for threads few, and
/// reused.
void Post(std::function<void()> job, Place place = Place::Last);

/// The same, with the job's result to wait for.
template <class Result>
std::future<Result> Run(std::function<Result()> job, Place place = Place::Last) {
    auto task = std::make_shared<std::packaged_task<Result()>>(std::move(job));
    std::future<Result> result = task->get_future();
    Post([task] { (*task)(); }, place);
    return result;
}

}  // namespace ct::Background
