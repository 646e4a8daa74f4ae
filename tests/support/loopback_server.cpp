/*
 * Runs an HTTP library server on its own threads and answers from a table that the test can change
 * meanwhile. A request is converted, recorded and perhaps held in State::answer, then goes to the
 * handler for its path, and send writes the reply. One mutex guards the table, the held paths and
 * the record; one condition variable wakes both held requests and a test that waits for arrivals.
 * Changes to the table go through State::change, which notifies after each.
 */
#include "support/loopback_server.h"

#include <httplib.h>

#include <condition_variable>
#include <set>
#include <thread>

#include "engine/net/http_client.h"
#include "service/frame/warmed_server.h"

namespace zorvic {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
// Content-Type travels under this name inside the library, and toRequest gives it its real name
// back.
constexpr const char* kSentType = "Sent-Content-Type";
// A held request keeps its worker thread, so this also limits how many can wait at once.
constexpr size_t kThreads = 32;
constexpr int kNotFound = 404;
constexpr std::chrono::seconds kPatience{60};

// The library's backlog of five would delay a burst of requests by whole seconds.
class Listener : public service::WarmedServer {
public:
    // Calls listen a second time on the socket that is already bound, which replaces its backlog.
    // The port is chosen by the system.
    int bindLoopback() {
        const int port = bind_to_any_port(kLoopback);
        ::listen(svr_sock_, SOMAXCONN);
        return port;
    }
};

LoopbackServer::Request toRequest(const httplib::Request& http) {
    LoopbackServer::Request request{http.method, http.path, http.target, http.body, {}, http.remote_port};
    for (const auto& [name, value] : http.headers) {
        std::string key = name == kSentType ? "Content-Type" : name;
        std::ranges::transform(key, key.begin(), [](unsigned char letter) { return std::tolower(letter); });
        // When a header is repeated, the last one read wins, as the map holds one value for a
        // name.
        request.headers[key] = value;
    }
    return request;
}

void send(const LoopbackServer::Reply& reply, httplib::Response& http) {
    http.status = reply.status;
    for (const auto& [name, value] : reply.headers) http.set_header(name, value);
    if (!reply.cutShort) return http.set_content(reply.body, "application/octet-stream");
    // The declared length is the full one. For a body of 10 bytes the client is promised 10 and
    // gets 5; returning false then makes the library drop the connection. The body is captured by
    // copy because the provider runs after this function has returned.
    http.set_content_provider(reply.body.size(), "application/octet-stream",
                              [body = reply.body](size_t, size_t, httplib::DataSink& sink) {
                                  sink.write(body.data(), body.size() / 2);
                                  return false;
                              });
}

}  // namespace

struct LoopbackServer::State {
    // Records the request before waiting, so that waitForRequests sees even a held one. The
    // handler is looked up after the wait, so one set during the hold counts. It is copied and run
    // unlocked; otherwise a handler that calls back into the server would deadlock, and slow ones
    // would block the rest.
    Reply answer(const Request& request) {
        std::unique_lock lock(mutex);
        requests.push_back(request);
        changed.notify_all();
        changed.wait(lock, [&] { return stopping || !held.contains(request.path); });
        const auto found = handlers.find(handlers.contains(request.path) ? request.path : "*");
        if (found == handlers.end()) return {"", kNotFound};
        const Handler handler = found->second;
        lock.unlock();
        return handler(request);
    }

    // The caller must hold the mutex; taking it here would deadlock, as both callers have it
    // already.
    std::vector<Request> requestsFor(const std::string& path) const {
        std::vector<Request> found = requests;
        std::erase_if(found, [&](const Request& request) { return !path.empty() && request.path != path; });
        return found;
    }

    template <class Change>
    void change(Change apply) {
        const std::lock_guard lock(mutex);
        apply();
        changed.notify_all();
    }

    Listener listener;
    // Its initializer uses the listener, so it must stay declared after it.
    int port = listener.bindLoopback();
    std::thread acceptor;

    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, Handler> handlers;
    std::set<std::string> held;
    std::vector<Request> requests;
    bool stopping = false;
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
    Listener& listener = _state->listener;
    listener.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    listener.set_tcp_nodelay(true);
    // The library reads bodies by their content type and serves ranges itself; tests want both as they are.
    listener.set_pre_routing_handler([](const httplib::Request& http, httplib::Response&) {
        // The hook receives the request as const, but the library goes on with this same object,
        // so it has to be edited in place. Only the parsed ranges are dropped; the Range header
        // stays for the handler to read.
        auto& request = const_cast<httplib::Request&>(http);
        request.ranges.clear();
        if (auto type = request.headers.extract("Content-Type")) request.headers.emplace(kSentType, type.mapped());
        return httplib::Server::HandlerResponse::Unhandled;
    });
    // Holds a plain pointer to the state, which works because the destructor joins the acceptor
    // before the state is freed.
    const auto serve = [state = _state.get()](const httplib::Request& http, httplib::Response& response) {
        send(state->answer(toRequest(http)), response);
    };
    listener.Get(".*", serve).Post(".*", serve);
    _state->acceptor = std::thread([&listener] { listener.listen_after_bind(); });
    // The library ignores a stop that comes before its loop has begun.
    while (!listener.is_running()) std::this_thread::yield();
}

// The order matters. Held requests are let go first, since their threads would otherwise wait
// forever and the join with them; then the listener stops, the client's connections are cut, and
// only then can the acceptor thread end.
LoopbackServer::~LoopbackServer() {
    _state->change([&] { _state->stopping = true; });
    _state->listener.stop();
    // The library would wait for the connections that the client keeps open.
    HttpClient::shutdown();
    _state->acceptor.join();
}

std::string LoopbackServer::url(const std::string& path) const {
    return std::string("http://") + kLoopback + ":" + std::to_string(_state->port) + path;
}

void LoopbackServer::on(const std::string& path, Handler handler) {
    _state->change([&] { _state->handlers[path] = std::move(handler); });
}

void LoopbackServer::reply(const std::string& path, const std::string& body, int status) {
    on(path, [body, status](const Request&) { return Reply{body, status}; });
}

void LoopbackServer::hold(const std::string& path) {
    _state->change([&] { _state->held.insert(path); });
}

void LoopbackServer::release(const std::string& path) {
    _state->change([&] { _state->held.erase(path); });
}

std::vector<LoopbackServer::Request> LoopbackServer::requests(const std::string& path) const {
    const std::lock_guard lock(_state->mutex);
    return _state->requestsFor(path);
}

bool LoopbackServer::waitForRequests(const std::string& path, size_t count) const {
    std::unique_lock lock(_state->mutex);
    // Gives false once the patience has run out with too few requests. The predicate is checked
    // under the lock, so an arrival between the check and the wait is not missed.
    return _state->changed.wait_for(lock, kPatience, [&] { return _state->requestsFor(path).size() >= count; });
}

}  // namespace zorvic
