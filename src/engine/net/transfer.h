#pragma once

#include <curl/curl.h>

#include "engine/actions/ui_thread.h"
#include "engine/net/http_client.h"

namespace zorvic {

// One request on its way, with its libcurl handle. Made on the sending thread, then owned by the TransferLoop.
class Transfer {
public:
    struct Timeouts {
        long connectSeconds;
        long readSeconds;
    };

    Transfer(std::shared_ptr<HttpRequest> request, Timeouts timeouts);
    ~Transfer();

    CURL* handle() const { return _handle; }
    // One that waits its turn is not work in flight: the transfer ahead of it is, however long that takes.
    void setWaiting(bool waiting);
    // Posts the response to the UI thread, and the last hold on the request with it.
    void finish(CURLcode result);

private:
    static size_t receive(char* data, size_t size, size_t count, void* transfer);
    void describe(const HttpRequest& request);

    std::optional<WorkInFlight> _inFlight{std::in_place};
    CURL* _handle;
    curl_slist* _headers = nullptr;
    HttpResponse _response;
};

}  // namespace zorvic
