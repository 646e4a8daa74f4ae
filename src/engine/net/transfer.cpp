/*
 * Sets up a libcurl easy handle for one request, gathers the body while the loop drives it, and
 * turns the outcome into an HttpResponse for the UI thread. The constructor runs on the sender's
 * thread, `receive` and `finish` on the loop's, and `deliver` on the UI thread. `finish` moves the
 * response out, so it may be called only once.
 */
#include "engine/net/transfer.h"

#include "engine/net/cookie_jar.h"

namespace zorvic {
namespace {

constexpr long kMaxRedirects = 10;

void deliver(const HttpResponse& response) {
    CookieJar::reportChange();
    // A copy, since the handler may replace itself.
    if (const auto handler = response.request->onResponse) handler(response);
}

}  // namespace

Transfer::Transfer(std::shared_ptr<HttpRequest> request, Timeouts timeouts) : _handle(curl_easy_init()) {
    // Comes before `describe`, which may take the handle off the shared jar again and so needs it
    // attached.
    HttpClient::prepareTransfer(_handle);
    describe(*request);
    _response.request = std::move(request);
    curl_easy_setopt(_handle, CURLOPT_FOLLOWLOCATION, 1L);
    // One redirect more ends the transfer as failed, though `status` may then still show the last
    // reply's code.
    curl_easy_setopt(_handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(_handle, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(_handle, CURLOPT_CONNECTTIMEOUT, timeouts.connectSeconds);
    // Fewer than one byte a second for `readSeconds` on end fails the transfer. With 60, a minute
    // of silence does it, while a slow reply that keeps coming may take longer than that.
    curl_easy_setopt(_handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(_handle, CURLOPT_LOW_SPEED_TIME, timeouts.readSeconds);
    curl_easy_setopt(_handle, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(_handle, CURLOPT_WRITEDATA, this);
}

Transfer::~Transfer() {
    // The handle refers to the header list without copying it, so the list is freed second.
    curl_easy_cleanup(_handle);
    curl_slist_free_all(_headers);
}

void Transfer::describe(const HttpRequest& request) {
    curl_easy_setopt(_handle, CURLOPT_URL, request.url.c_str());
    if (request.ownCookies) CookieJar::detach(_handle, *request.ownCookies);
    for (const std::string& header : request.headers) _headers = curl_slist_append(_headers, header.c_str());
    // Asking leave to send a large body would cost a round trip.
    _headers = curl_slist_append(_headers, "Expect:");
    curl_easy_setopt(_handle, CURLOPT_HTTPHEADER, _headers);
    if (request.method == HttpRequest::Method::Post) {
        // The explicit size lets a body contain zero bytes.
        curl_easy_setopt(_handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        // libcurl keeps this pointer and makes no copy. The request held in `_response` keeps the
        // body alive, and the body must not change after sending.
        curl_easy_setopt(_handle, CURLOPT_POSTFIELDS, request.body.data());
    }
}

size_t Transfer::receive(char* data, size_t size, size_t count, void* transfer) {
    // The body arrives in pieces. Returning any other count than the one given would make libcurl
    // fail the transfer.
    static_cast<Transfer*>(transfer)->_response.body.append(data, size * count);
    return size * count;
}

void Transfer::setWaiting(bool waiting) {
    if (waiting) {
        _inFlight.reset();
    } else if (!_inFlight) {
        _inFlight.emplace();
    }
}

void Transfer::finish(CURLcode result) {
    // libcurl writes a long through this pointer, so the int field cannot take it directly. It
    // stays 0 when no reply came.
    long status = 0;
    curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
    _response.status = static_cast<int>(status);
    _response.succeeded = result == CURLE_OK;
    if (!_response.succeeded) {
        _response.error = curl_easy_strerror(result);
        // Part of a body may have arrived before the failure; the handler does not get it.
        _response.body.clear();
    }
    postToUiThread([response = std::move(_response)] { deliver(response); });
}

}  // namespace zorvic
