#pragma once

// Getting work onto and off the UI thread. Any thread may call these.

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace zorvic {

// Queues the function for the next frame, first in first out. The queue waits while the frame loop is stopped.
void postToUiThread(std::function<void()> function);
// Runs the function at once on the UI thread, and posts it from any other.
void runOnUiThread(std::function<void()> function);
bool isUiThread();

// Runs `work` on a detached thread. `work` must hold no Ref and touch no node.
void runInBackground(std::function<void()> work);

// The same, and then hands its result, if it has one, to `done` on the UI thread, where `done` is also destroyed.
template <class Work, class Done>
void runInBackground(Work work, Done done);

// Counts as work in flight for as long as it lives, so that the driver knows when to go on. Workers and HTTP requests
// hold one until they have posted their result.
class WorkInFlight {
public:
    WorkInFlight();
    ~WorkInFlight();
    WorkInFlight(const WorkInFlight&) = delete;
    WorkInFlight& operator=(const WorkInFlight&) = delete;

    static int count();
};

// For the frame loop and its hosts.
namespace UiQueue {
// Makes the calling thread the UI thread.
void claimThread();
// Runs what was queued before the call.
void drain();
bool isEmpty();
void clear();
// Blocks until a queued function can run or at most `allowedInFlight` pieces of work are left, for `seconds` at most.
void wait(double seconds, int allowedInFlight = 0);
}  // namespace UiQueue

namespace detail {
void runInBackground(std::function<void()> work, std::function<void()> done);
}

template <class Work, class Done>
void runInBackground(Work work, Done done) {
    using Result = std::invoke_result_t<Work&>;
    if constexpr (std::is_void_v<Result>) {
        detail::runInBackground(std::move(work), std::move(done));
    } else {
        auto result = std::make_shared<std::optional<Result>>();
        detail::runInBackground([result, work = std::move(work)]() mutable { result->emplace(work()); },
                                [result, done = std::move(done)]() mutable { done(std::move(**result)); });
    }
}

}  // namespace zorvic
