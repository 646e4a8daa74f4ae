/*
 * Joins the listener, the site and an optional test bench into one server. The listener is made
 * first, because the site's base URL needs its port, and is started last, once the features are
 * added and the bench is in place. Requests from HTTP and from control both pass through handle,
 * which prefers the bench if there is one.
 */
#include "service/server.h"

#include <stdexcept>

#include "service/frame/http_listener.h"
#include "service/frame/site.h"
#include "service/frame/test_bench.h"
#include "service/routes/features.h"

namespace zorvic::service {

Server::Server(Options options) : _listener(std::make_unique<HttpListener>(options.port)) {
    _site = std::make_unique<Site>(std::move(options), "http://127.0.0.1:" + std::to_string(port()));
    _site->db().transaction([this] { addFeatures(*_site); });
    if (_site->options().testing) _bench = std::make_unique<TestBench>(*_site);
    _listener->start([this](const Request& request) { return handle(request); });
}

Server::~Server() {
    // Replies that the bench holds back must be let go first, since stopping waits for the
    // requests under way.
    if (_bench) _bench->close();
    _listener->stop();
}

int Server::port() const {
    return _listener->port();
}

const std::string& Server::baseUrl() const {
    return _site->baseUrl();
}

Reply Server::handle(const Request& request) {
    return _bench ? _bench->handle(request) : _site->handle(request);
}

Value Server::control(std::string_view command) {
    const Reply reply = handle(Request::make("GET", "/test/" + std::string(command)));
    if (reply.status != kOk) throw std::runtime_error(std::string(command) + ": " + reply.body);
    return Value::parse(reply.body).value_or(Value());
}

}  // namespace zorvic::service
