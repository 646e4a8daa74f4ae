// Stands in front of the site during tests: logs requests, injects faults and answers the controls for both. Owned by
// the server; called from every connection's thread.
#pragma once

#include <condition_variable>
#include <list>
#include <mutex>
#include <optional>

#include "service/frame/site.h"

namespace zorvic::service {

class TestBench {
public:
    explicit TestBench(Site& site) : _site(site) {}

    Reply handle(const Request& request);
    /// Lets every held reply and waiting control go, now and from now on.
    void close();

private:
    enum class FaultKind { None, Error, NotFound, NotJson, WrongTypes, Hold, Stall, CutShort };
    struct Fault {
        std::string pattern;
        FaultKind kind;
        /// Negative for ever.
        int64_t timesLeft;
    };
    struct Held {
        const Request* request;
        /// Its client has gone, so it no longer counts as awaited.
        bool abandoned = false;
    };
    using Lock = std::unique_lock<std::mutex>;

    std::optional<Reply> control(const Call& call);
    void addFault(const Call& call);
    void hold(const Request& request, Lock& lock);
    void release(const std::string& pattern);
    Array loggedRequests(const std::string& pattern) const;
    std::optional<FaultKind> takeFault(const std::string& path);
    Reply answer(const Request& request, std::optional<FaultKind> fault);

    Site& _site;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<Fault> _faults;
    Array _log;
    /// The requests whose replies wait for a release.
    std::list<Held> _held;
    bool _closed = false;
};

}  // namespace zorvic::service
