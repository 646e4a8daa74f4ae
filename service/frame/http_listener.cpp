#include "service/frame/http_listener.h"

#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>

#include "service/frame/warmed_server.h"

namespace zorvic::service {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr size_t kMaxPathLength = 1024;
constexpr size_t kMaxBodySize = 16 << 20;
constexpr size_t kChunkSize = 64 << 10;

/// A fixed pool would let a few held replies or paused videos starve everything else.
class ThreadPerConnection : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> serve) override {
        std::erase_if(_connections, [](const auto& connection) {
            return connection.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        try {
            _connections.push_back(std::async(std::launch::async, serve));
        } catch (const std::system_error&) {
            // With no thread left, a flood of connections has to wait its turn.
            serve();
        }
    }
    void shutdown() override { _connections.clear(); }

private:
    std::list<std::future<void>> _connections;
};

Request toRequest(const httplib::Request& http, std::string body) {
    Request request = Request::make(http.method == "HEAD" ? "GET" : http.method, http.target, std::move(body));
    request.path = http.path;
    request.clientAddress = http.remote_addr;
    request.range = http.get_header_value("Range");
    for (const std::string& cookie : split(http.get_header_value("Cookie"), ';')) {
        parseForm(trimmed(cookie), request.cookies);
    }
    return request;
}

/// Reads the body itself, because the library refuses forms above 8 KB and a statistics upload is one.
std::optional<Request> readPost(const httplib::Request& http, const httplib::ContentReader& read) {
    std::string body;
    Fields parts;
    std::string* target = &body;
    // The library's own limit holds only for a declared length, and not for a chunked or compressed body.
    size_t received = 0;
    const auto append = [&](const char* data, size_t size) {
        target->append(data, size);
        received += size;
        return received <= kMaxBodySize;
    };
    const auto beginPart = [&](const httplib::MultipartFormData& part) {
        target = &parts[part.name];
        return true;
    };
    const bool hasBody = http.has_header("Content-Length") || http.has_header("Transfer-Encoding");
    if (hasBody && !(http.is_multipart_form_data() ? read(beginPart, append) : read(append))) return std::nullopt;
    Request request = toRequest(http, std::move(body));
    for (auto& [name, value] : parts) request.fields[name] = std::move(value);
    return request;
}

struct Span {
    size_t start;
    size_t length;
};

/// The library writes an open end of a range as -1. An empty span cannot be satisfied.
Span spanOf(const httplib::Range& range, size_t size) {
    const auto [first, last] = range;
    if (first < 0) {
        const size_t length = last < 0 ? 0 : std::min(static_cast<size_t>(last), size);
        return {size - length, length};
    }
    const auto start = static_cast<size_t>(first);
    const size_t end = last < 0 ? size : std::min(static_cast<size_t>(last) + 1, size);
    return {start, end > start ? end - start : 0};
}

void stream(const Reply& reply, Span span, httplib::Response& response) {
    std::shared_ptr<std::istream> source;
    if (reply.filePath.empty()) {
        source = std::make_shared<std::istringstream>(reply.body);
    } else {
        source = std::make_shared<std::ifstream>(reply.filePath, std::ios::binary);
    }
    source->seekg(static_cast<std::streamoff>(span.start));
    const auto sendChunk = [source, span, cutShort = reply.cutShort, halfWay = reply.halfWay](size_t sent, size_t,
                                                                                              httplib::DataSink& sink) {
        const size_t half = span.length / 2;
        if (sent == half && halfWay) halfWay();
        if (sent == half && cutShort) return false;
        std::string chunk(std::min(kChunkSize, (sent < half ? half : span.length) - sent), '\0');
        return source->read(chunk.data(), static_cast<std::streamsize>(chunk.size())) &&
               sink.write(chunk.data(), chunk.size());
    };
    response.set_content_provider(span.length, reply.contentType, sendChunk);
}

void send(const Reply& reply, const httplib::Request& http, httplib::Response& response) {
    // The library applies ranges to error replies too and does not check their bounds, so they are taken from it.
    const httplib::Ranges ranges = std::exchange(const_cast<httplib::Request&>(http).ranges, {});
    const size_t size = reply.filePath.empty() ? reply.body.size() : std::filesystem::file_size(reply.filePath);
    response.status = reply.status;
    for (const auto& [name, value] : reply.headers) response.set_header(name, value);
    if (!reply.filePath.empty()) response.set_header("Accept-Ranges", "bytes");

    Span span{0, size};
    if (reply.status == kOk && ranges.size() == 1) {
        span = spanOf(ranges.front(), size);
        const std::string bounds = std::to_string(span.start) + "-" + std::to_string(span.start + span.length - 1);
        response.status = span.length > 0 ? kPartialContent : kRangeNotSatisfiable;
        response.set_header("Content-Range", "bytes " + (span.length > 0 ? bounds : "*") + "/" + std::to_string(size));
    }
    if (span.length > 0) stream(reply, span, response);
}

}  // namespace

class HttpListener::Socket : public WarmedServer {
public:
    Socket() {
        new_task_queue = [] { return new ThreadPerConnection; };
        // An idle connection that is kept alive would hold up stopping.
        set_keep_alive_max_count(1);
        set_tcp_nodelay(true);
        set_payload_max_length(kMaxBodySize);
        // The library's default lets a second service share the port unnoticed.
        set_socket_options([](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
    }

    ~Socket() override {
        if (svr_sock_ != INVALID_SOCKET) ::close(svr_sock_);
    }

    int bindLoopback(int port) {
        const int bound = port == 0 ? bind_to_any_port(kLoopback) : bind_to_port(kLoopback, port) ? port : -1;
        if (bound < 0) throw std::runtime_error("cannot listen on port " + std::to_string(port));
        // The library's backlog of five would delay a burst of picture requests by whole seconds.
        ::listen(svr_sock_, SOMAXCONN);
        return bound;
    }
};

HttpListener::HttpListener(int port) : _socket(std::make_unique<Socket>()), _port(_socket->bindLoopback(port)) {}

HttpListener::~HttpListener() {
    stop();
}

void HttpListener::start(std::function<Reply(const Request&)> respond) {
    using Outcome = httplib::Server::HandlerResponse;
    _socket->set_pre_routing_handler([respond](const httplib::Request& http, httplib::Response& response) {
        if (http.path.size() > kMaxPathLength) {
            send(Reply::error(kBadRequest, "path too long"), http, response);
        } else if (http.method == "POST") {
            return Outcome::Unhandled;
        } else if (http.method == "GET" || http.method == "HEAD") {
            send(respond(toRequest(http, {})), http, response);
        } else {
            send(Reply::error(kMethodNotAllowed, "method not allowed"), http, response);
        }
        return Outcome::Handled;
    });
    _socket->Post(
        ".*", [respond](const httplib::Request& http, httplib::Response& response, const httplib::ContentReader& read) {
            const auto request = readPost(http, read);
            send(request ? respond(*request) : Reply::error(kBadRequest, "unreadable body"), http, response);
        });
    _acceptor = std::thread([this] { _socket->listen_after_bind(); });
    // The library ignores a stop that comes before its loop has begun.
    while (!_socket->is_running()) std::this_thread::yield();
}

void HttpListener::stop() {
    if (!_acceptor.joinable()) return;
    _socket->stop();
    _acceptor.join();
}

}  // namespace zorvic::service
