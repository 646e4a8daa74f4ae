#pragma once

#include "service/frame/http_listener.h"
#include "service/server.h"

namespace zorvic::bench {

// A front to the local service that adds the benchmarks' workload: it repeats the sample videos into a long catalogue,
// and serves a large file, which it keeps in `folder`. It answers on threads of its own.
class LargeService {
public:
    LargeService(service::Server& samples, const std::string& folder);

    std::string baseUrl() const;

private:
    service::Reply answer(const service::Request& request);
    service::Reply cataloguePage(service::Request request);

    service::Server& _samples;
    std::string _folder;
    service::HttpListener _listener{0};
};

}  // namespace zorvic::bench
