// The local service as a whole, for a program, a host or a test to own. It serves on loopback, on threads of its own,
// from its construction to its destruction. Its methods may be called from any thread.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "service/frame/message.h"
#include "service/options.h"

namespace zorvic::service {

class HttpListener;
class Site;
class TestBench;

class Server {
public:
    /// Throws `std::runtime_error` when the port is taken or the database cannot be opened.
    explicit Server(Options options);
    /// Lets held replies go and waits for the requests under way.
    ~Server();

    int port() const;
    /// "http://127.0.0.1:PORT", without a trailing slash.
    const std::string& baseUrl() const;

    /// Answers a request as if it had come over HTTP.
    Reply handle(const Request& request);
    /// Runs what "/test/" + `command` does over HTTP, for example "fault?path=/api/server.php&kind=error"; see
    /// docs/service.md. Throws `std::runtime_error` when the command is refused.
    Value control(std::string_view command);

private:
    std::unique_ptr<HttpListener> _listener;
    std::unique_ptr<Site> _site;
    std::unique_ptr<TestBench> _bench;
};

}  // namespace zorvic::service
