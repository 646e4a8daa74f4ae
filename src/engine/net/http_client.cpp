/*
 * Wraps each request in a Transfer and hands it to a single TransferLoop, made by the first send.
 * Both steps happen under `mutex`, so requests enter the loop in the order in which their senders
 * got the lock. Time-outs and the authorities file are read while a transfer is prepared, so a
 * change reaches later transfers and not those already on their way.
 */
#include "engine/net/http_client.h"

#include <atomic>
#include <cstdlib>

#include "engine/net/cookie_jar.h"
#include "engine/net/transfer_loop.h"

namespace zorvic::HttpClient {
namespace {

// Set for the first address and for redirects alike, so that a reply cannot lead a transfer on to,
// say, a file: address.
constexpr const char* kProtocols = "http,https";

struct Client {
    // Runs as the static in `client` is made, and so before `send` makes its first easy or multi
    // handle.
    Client() { curl_global_init(CURL_GLOBAL_DEFAULT); }

    std::mutex mutex;
    std::unique_ptr<TransferLoop> loop;
    Transfer::Timeouts timeouts{.connectSeconds = 30, .readSeconds = 60};
    // Written under `mutex` but read without it in `isOffline`, which therefore never waits for a
    // sender.
    std::atomic<bool> offline = false;
    std::function<void(const HttpRequest&)> sendObserver;
    // Apart, since a transfer is prepared while `mutex` is held.
    std::mutex authoritiesMutex;
    std::string authorities;
};

// Never destroyed: ending the loop posts to the UI queue, which may be gone when the process exits.
Client& client() {
    static Client* const instance = new Client;
    return *instance;
}

void send(std::shared_ptr<HttpRequest> request, TransferLoop::Lane lane) {
    const std::lock_guard lock(client().mutex);
    // Called with `mutex` held, which keeps the observer's order equal to the loop's. The mutex is
    // not recursive, so an observer must not send or change settings from here.
    if (client().sendObserver) client().sendObserver(*request);
    auto transfer = std::make_unique<Transfer>(std::move(request), client().timeouts);
    if (!client().loop) client().loop = std::make_unique<TransferLoop>();
    // `setOffline` holds the same lock, so a transfer is either added before the cut and falls to
    // it, or comes after and is refused.
    client().loop->add(std::move(transfer), client().offline ? TransferLoop::Lane::Refused : lane);
}

// A proxy named by the environment cannot reach a service on this machine.
std::string hostsWithoutProxy() {
    const char* listed = std::getenv("no_proxy");
    if (!listed) listed = std::getenv("NO_PROXY");
    const std::string hosts = listed ? listed : "";
    return hosts == "*" ? hosts : "localhost,127.0.0.1," + hosts;
}

}  // namespace

void sendImmediate(std::shared_ptr<HttpRequest> request) {
    send(std::move(request), TransferLoop::Lane::Immediate);
}

void sendQueued(std::shared_ptr<HttpRequest> request) {
    send(std::move(request), TransferLoop::Lane::Queued);
}

void setTimeouts(int connectSeconds, int readSeconds) {
    const std::lock_guard lock(client().mutex);
    client().timeouts = {connectSeconds, readSeconds};
}

void shutdown() {
    const std::lock_guard lock(client().mutex);
    // Joins the loop's thread under the lock: a send from another thread waits, and then makes a
    // new loop.
    client().loop.reset();
}

void prepareTransfer(void* curlHandle) {
    curl_easy_setopt(curlHandle, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curlHandle, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curlHandle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curlHandle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (const std::lock_guard lock(client().authoritiesMutex); !client().authorities.empty()) {
        // libcurl copies the text, so it need not outlive the lock.
        curl_easy_setopt(curlHandle, CURLOPT_CAINFO, client().authorities.c_str());
    }
    // Otherwise libcurl may use signals to time out name look-ups, which does not suit a process
    // with several threads.
    curl_easy_setopt(curlHandle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curlHandle, CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
    CookieJar::attach(curlHandle);
}

void trustAuthorities(const std::string& certificateFile) {
    const std::lock_guard lock(client().authoritiesMutex);
    client().authorities = certificateFile;
}

void setOffline(bool offline) {
    const std::lock_guard lock(client().mutex);
    client().offline = offline;
    // Only queues the cut. The transfers fail a little later, on the loop's thread.
    if (offline && client().loop) client().loop->cutAll();
}

bool isOffline() {
    return client().offline;
}

void setSendObserver(std::function<void(const HttpRequest&)> observer) {
    const std::lock_guard lock(client().mutex);
    client().sendObserver = std::move(observer);
}

}  // namespace zorvic::HttpClient
