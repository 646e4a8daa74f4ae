/*
 * Drives libcurl's multi interface on one thread. Other threads just append to `_orders` under
 * `_mutex` and wake the loop, which takes the whole batch, starts or queues the transfers, lets
 * libcurl work and finishes what is done. Of the queued transfers one at a time runs,
 * `_queueHead`, and its end makes room for the next.
 */
#include "engine/net/transfer_loop.h"

#include <utility>

namespace zorvic {
namespace {

constexpr int kLongestSleepMilliseconds = 60'000;
constexpr long kKeptConnections = 16;

}  // namespace

TransferLoop::TransferLoop() : _multi(curl_multi_init()) {
    curl_multi_setopt(_multi, CURLMOPT_MAXCONNECTS, kKeptConnections);
    _thread = std::thread([this] { run(); });
}

TransferLoop::~TransferLoop() {
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    // The thread may be asleep in the poll. The multi handle goes after the join, when `failAll`
    // has taken the easy handles off it.
    curl_multi_wakeup(_multi);
    _thread.join();
    curl_multi_cleanup(_multi);
}

void TransferLoop::add(std::unique_ptr<Transfer> transfer, Lane lane) {
    const std::lock_guard lock(_mutex);
    _orders.push_back({std::move(transfer), lane});
    // A wake-up sent while the thread is not polling makes its next poll return at once, so an
    // order is not left lying until the poll times out.
    curl_multi_wakeup(_multi);
}

void TransferLoop::cutAll() {
    add(nullptr, Lane::Immediate);
}

void TransferLoop::run() {
    while (takeOrders()) {
        int running = 0;
        curl_multi_perform(_multi, &running);
        finishCompleted();
        // The minute is only an upper limit: traffic, libcurl's own timers and a wake-up end the
        // sleep sooner.
        curl_multi_poll(_multi, nullptr, 0, kLongestSleepMilliseconds, nullptr);
    }
    failAll();
}

bool TransferLoop::takeOrders() {
    std::unique_lock lock(_mutex);
    // Swapped out, so that `add` does not wait while transfers start and finish below.
    std::vector<Order> orders = std::exchange(_orders, {});
    // Read under the same lock as the orders. Those that came with the stop are still handled
    // here, and `run` then fails what they started.
    const bool goOn = !_stopping;
    lock.unlock();

    for (Order& order : orders) {
        if (!order.transfer) {
            failAll();
        } else if (order.lane == Lane::Refused) {
            order.transfer->finish(CURLE_COULDNT_CONNECT);
        } else if (order.lane == Lane::Immediate) {
            start(std::move(order.transfer));
        } else {
            _waiting.push_back(std::move(order.transfer));
            // With an idle queue this starts the new transfer at once and leaves `_waiting` empty.
            // With A running, a new B stays at the back and is marked as waiting.
            advanceQueue();
            if (!_waiting.empty()) _waiting.back()->setWaiting(true);
        }
    }
    return goOn;
}

void TransferLoop::start(std::unique_ptr<Transfer> transfer) {
    CURL* handle = transfer->handle();
    // Entered before libcurl gets the handle, because `finish` looks it up here if adding fails.
    _active[handle] = std::move(transfer);
    if (curl_multi_add_handle(_multi, handle) != CURLM_OK) finish(handle, CURLE_FAILED_INIT);
}

void TransferLoop::advanceQueue() {
    // A transfer that cannot start clears `_queueHead` again through `finish`, and the loop then
    // tries the next one.
    while (!_queueHead && !_waiting.empty()) {
        std::unique_ptr<Transfer> next = std::move(_waiting.front());
        _waiting.pop_front();
        _queueHead = next->handle();
        start(std::move(next));
    }
}

void TransferLoop::finishCompleted() {
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(_multi, &left)) {
        // Both values are passed by copy, since removing the handle in `finish` makes the message
        // invalid.
        if (message->msg == CURLMSG_DONE) finish(message->easy_handle, message->data.result);
    }
    advanceQueue();
}

void TransferLoop::finish(CURL* handle, CURLcode result) {
    curl_multi_remove_handle(_multi, handle);
    const auto finished = _active.extract(handle);
    finished.mapped()->finish(result);
    if (handle != _queueHead) return;
    _queueHead = nullptr;
    // While the finished transfer still counts, so that the queue never looks idle between two.
    if (!_waiting.empty()) _waiting.front()->setWaiting(false);
}

void TransferLoop::failAll() {
    while (!_active.empty()) finish(_active.begin()->first, CURLE_ABORTED_BY_CALLBACK);
    for (const auto& transfer : _waiting) transfer->finish(CURLE_ABORTED_BY_CALLBACK);
    _waiting.clear();
}

}  // namespace zorvic
