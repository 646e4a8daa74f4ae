#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zorvic {

// A real HTTP server on a free loopback port, for as long as it lives. Handlers run on its own threads. Its end
// cuts the HTTP client's transfers.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        // The path with its query, as sent.
        std::string target;
        std::string body;
        // Names in lower case.
        std::map<std::string, std::string> headers;
        // The same for requests that came over one connection.
        int clientPort = 0;

        std::string header(const std::string& name) const { return headers.contains(name) ? headers.at(name) : ""; }
    };

    struct Reply {
        std::string body;
        int status = 200;
        std::multimap<std::string, std::string> headers;
        // Promises the whole body and hangs up after half of it.
        bool cutShort = false;
    };

    using Handler = std::function<Reply(const Request&)>;

    LoopbackServer();
    ~LoopbackServer();

    std::string url(const std::string& path = {}) const;

    // Each replaces the path's answer; a path without one gets 404. "*" answers every such path. A Range header is the
    // handler's own business.
    void on(const std::string& path, Handler handler);
    void reply(const std::string& path, const std::string& body, int status = 200);

    // Requests for the path are recorded, and then wait until it is released.
    void hold(const std::string& path);
    void release(const std::string& path);

    // In the order of arrival; all of them for an empty path.
    std::vector<Request> requests(const std::string& path = {}) const;
    // Blocks until that many have arrived; false when they never do.
    bool waitForRequests(const std::string& path, size_t count = 1) const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace zorvic
