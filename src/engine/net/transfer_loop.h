#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/transfer.h"

namespace zorvic {

// The one thread that drives all transfers, so that they share their connections. Any thread may call it.
class TransferLoop {
public:
    // A refusal goes through the loop too, so that it does not overtake the answers to earlier requests.
    enum class Lane { Immediate, Queued, Refused };

    TransferLoop();
    // Fails what is still in flight.
    ~TransferLoop();

    void add(std::unique_ptr<Transfer> transfer, Lane lane);
    // Fails every transfer added so far.
    void cutAll();

private:
    // Without a transfer, it is the order to cut.
    struct Order {
        std::unique_ptr<Transfer> transfer;
        Lane lane = Lane::Immediate;
    };

    void run();
    bool takeOrders();
    void start(std::unique_ptr<Transfer> transfer);
    void advanceQueue();
    void finishCompleted();
    void finish(CURL* handle, CURLcode result);
    void failAll();

    CURLM* const _multi;
    std::mutex _mutex;
    std::vector<Order> _orders;
    bool _stopping = false;

    // The loop's thread alone touches these.
    std::map<CURL*, std::unique_ptr<Transfer>> _active;
    std::deque<std::unique_ptr<Transfer>> _waiting;
    CURL* _queueHead = nullptr;

    std::thread _thread;
};

}  // namespace zorvic
