#pragma once

// HTTP and HTTPS off the UI thread, with certificates verified and cookies shared with the host's store. Send from any
// thread; handlers run, and are destroyed, on the UI thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorvic {

struct HttpResponse;

// Known by its address while it is in flight. Only the handler may be changed after sending, on the UI thread.
struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    std::string body;
    // "Name: value". A POST without a content type is a form.
    std::vector<std::string> headers;
    std::string tag;
    // A text of CookieJar::save to send in place of the shared cookies, which the reply then leaves alone.
    std::optional<std::string> ownCookies;
    // May be empty.
    std::function<void(const HttpResponse&)> onResponse;
};

struct HttpResponse {
    std::shared_ptr<HttpRequest> request;
    // A whole reply arrived, whatever its status.
    bool succeeded = false;
    int status = 0;
    std::string body;
    std::string error;

    bool isOk() const { return succeeded && status < 400; }
};

namespace HttpClient {

// At once, beside any others.
void sendImmediate(std::shared_ptr<HttpRequest> request);
// After every request queued before it has been answered.
void sendQueued(std::shared_ptr<HttpRequest> request);
// For requests sent from now on. The read time-out is the longest silence, not the length of the whole transfer.
void setTimeouts(int connectSeconds, int readSeconds);
// Fails every request in flight, closes the connections and ends the client's thread. A later send starts it again.
void shutdown();

// Gives a libcurl easy handle of the caller's own (a download, an upload) what every transfer has: the allowed
// protocols, certificate checks and the cookies.
void prepareTransfer(void* curlHandle);
// Trusts the authorities of a PEM file in place of the system's bundle, for the transfers prepared from now on; an
// empty name goes back to the bundle. For a test that vouches for its own https servers.
void trustAuthorities(const std::string& certificateFile);
// A host that plays being offline cuts every transfer, and refuses new ones. A caller's own transfer asks this in its
// progress callback.
void setOffline(bool offline);
bool isOffline();
// For a host that checks what is sent, and in which order. Called on the sender's thread, for one request at a time.
void setSendObserver(std::function<void(const HttpRequest&)> observer);

}  // namespace HttpClient
}  // namespace zorvic
