/*
 * Keeps a queue of functions for the UI thread and a count of work in flight, both behind one
 * mutex. Any thread may add functions, drain runs them, and wait sleeps until the queue or the
 * count reaches a state it can go on with. Until claimThread has run, isUiThread is false on every
 * thread.
 */
#include "engine/actions/ui_thread.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/scene/stage.h"

namespace zorvic {
namespace {

struct Shared {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> functions;
    int inFlight = 0;
    std::atomic<std::thread::id> uiThread;
};

// Never destroyed: a detached worker may finish while the process exits.
Shared& shared() {
    static auto* const instance = new Shared;
    return *instance;
}

void addInFlight(int change) {
    const std::lock_guard lock(shared().mutex);
    shared().inFlight += change;
    shared().changed.notify_all();
}

size_t queuedCount() {
    const std::lock_guard lock(shared().mutex);
    return shared().functions.size();
}

std::function<void()> takeNext() {
    const std::lock_guard lock(shared().mutex);
    if (shared().functions.empty()) return {};
    // Moved out so that the caller runs it without the lock; a function that posts another would
    // otherwise deadlock.
    auto function = std::move(shared().functions.front());
    shared().functions.pop_front();
    return function;
}

}  // namespace

void postToUiThread(std::function<void()> function) {
    const std::lock_guard lock(shared().mutex);
    shared().functions.push_back(std::move(function));
    shared().changed.notify_all();
}

void runOnUiThread(std::function<void()> function) {
    // On the UI thread the function runs ahead of those already queued.
    if (isUiThread()) {
        function();
    } else {
        postToUiThread(std::move(function));
    }
}

bool isUiThread() {
    return shared().uiThread == std::this_thread::get_id();
}

void runInBackground(std::function<void()> work) {
    detail::runInBackground(std::move(work), nullptr);
}

void detail::runInBackground(std::function<void()> work, std::function<void()> done) {
    // The count goes up here on the calling thread, so a wait right after this call already sees
    // the work.
    std::thread([inFlight = std::make_unique<WorkInFlight>(), work = std::move(work),
                 done = std::move(done)]() mutable {
        work();
        // Drops the worker's hold on a shared result before `done` is posted, leaving the last one
        // to the UI thread.
        work = nullptr;
        if (done) postToUiThread(std::move(done));
        // Comes after the post, so that wait never finds both the queue empty and the work
        // finished.
        inFlight.reset();
    }).detach();
}

WorkInFlight::WorkInFlight() {
    addInFlight(1);
}
WorkInFlight::~WorkInFlight() {
    addInFlight(-1);
}

int WorkInFlight::count() {
    const std::lock_guard lock(shared().mutex);
    return shared().inFlight;
}

namespace UiQueue {

void claimThread() {
    shared().uiThread = std::this_thread::get_id();
}

void drain() {
    // The count is taken once: if one of 3 functions posts a fourth, that one waits for the next
    // drain.
    for (size_t left = queuedCount(); left > 0 && Stage::isFrameLoopRunning(); --left) {
        if (const auto function = takeNext()) function();
    }
}

bool isEmpty() {
    return queuedCount() == 0;
}

void clear() {
    while (!isEmpty()) takeNext();
}

void wait(double seconds, int allowedInFlight) {
    // While the frame loop is stopped nothing drains the queue, so queued functions must not end
    // the wait.
    const bool drains = Stage::isFrameLoopRunning();
    std::unique_lock lock(shared().mutex);
    shared().changed.wait_for(lock, std::chrono::duration<double>(seconds), [&] {
        return (drains && !shared().functions.empty()) || shared().inFlight <= allowedInFlight;
    });
}

}  // namespace UiQueue
}  // namespace zorvic
